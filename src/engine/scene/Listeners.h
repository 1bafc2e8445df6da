#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/scene/Component.h"

/// A call that data asks for: a method of a component's field list, with a fixed argument or the event's own.
///
///     "HomeScreen.OnRacePressed"                                  on the nearest such component at or above the object
///     {"call": "Garage.Select", "on": "Garage", "argument": 2}    "on" is a reference; see References.h
///     {"call": "SetActive", "on": "Hint", "argument": false}      the one call on an object itself
class NamedCall {
public:
    static NamedCall Read(const DataReader& a_reader, std::size_t a_eventArgumentCount);

    /// Does nothing once the target is gone.
    void Invoke(std::span<const Boxed> a_eventArguments) const;
    void Remap(const Remapping& a_remapping);

private:
    Handle<Component> m_target;
    const MethodInfo* m_method = nullptr;
    std::optional<Boxed> m_argument;
};

/// An event that both data and code can listen to. As a field it is one NamedCall or an array of them; they run before
/// the callbacks that code has added, and only they are copied with the component.
template <class... Args>
class Listeners : public Multicast<Args...> {
public:
    Listeners() = default;
    Listeners(const Listeners& a_other) : Multicast<Args...>(), m_calls(a_other.m_calls) {}
    Listeners& operator=(const Listeners& a_other) {
        m_calls = a_other.m_calls;
        return *this;
    }

    bool IsEmpty() const { return m_calls.empty() && Multicast<Args...>::IsEmpty(); }

    void operator()(Args... a_arguments) const {
        if (!m_calls.empty()) {
            const std::array<Boxed, sizeof...(Args)> arguments{Boxed(a_arguments)...};
            for (const NamedCall& call : m_calls) call.Invoke(arguments);
        }
        Multicast<Args...>::operator()(a_arguments...);
    }

private:
    friend struct Codec<Listeners>;

    std::vector<NamedCall> m_calls;
};

template <class... Args>
struct Codec<Listeners<Args...>> {
    static void Read(const DataReader& a_reader, Listeners<Args...>& a_listeners) {
        a_listeners.m_calls.clear();
        for (const DataReader& call : a_reader.Value().AsArray() ? a_reader.Items() : std::vector{a_reader}) {
            a_listeners.m_calls.push_back(NamedCall::Read(call, sizeof...(Args)));
        }
    }
    static void Remap(Listeners<Args...>& a_listeners, const Remapping& a_remapping) {
        for (NamedCall& call : a_listeners.m_calls) call.Remap(a_remapping);
    }
};
