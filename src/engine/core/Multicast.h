#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"

/// A list of callbacks raised in the order they were added. While it is being raised, one that is added waits for the
/// next time, one that is removed is skipped, and the list itself may be destroyed. Raising does not allocate.
template <class... Args>
class Multicast {
public:
    Multicast() = default;
    Multicast(Multicast&&) noexcept = default;
    Multicast& operator=(Multicast&&) noexcept = default;

    void Add(Callback<Args...> a_callback) {
        RemoveIf([](const Callback<Args...>& a_held) { return !a_held; });
        if (a_callback) Edit().push_back(std::make_shared<Callback<Args...>>(std::move(a_callback)));
    }
    template <class Owner, class F>
    void Add(Owner* a_owner, F a_function) {
        Add({a_owner, std::move(a_function)});
    }

    /// Removes the most recently added equal callback.
    void Remove(const Callback<Args...>& a_callback) {
        for (std::size_t i = m_entries ? m_entries->size() : 0; i-- > 0;) {
            if (*(*m_entries)[i] == a_callback) return RemoveAt(i);
        }
    }
    template <class Owner, class Method>
    void Remove(Owner* a_owner, Method a_method) {
        Remove({a_owner, a_method});
    }
    void RemoveAll(const Trackable* a_owner) {
        RemoveIf([a_owner](const Callback<Args...>& a_held) { return a_held.Identity().owner == a_owner->Life(); });
    }
    void Clear() {
        RemoveIf([](const Callback<Args...>&) { return true; });
    }

    bool IsEmpty() const {
        return !m_entries || std::ranges::none_of(*m_entries, [](const auto& a_entry) { return bool(*a_entry); });
    }

    void operator()(Args... a_arguments) const {
        const auto entries = m_entries;
        if (!entries) return;
        for (const auto& entry : *entries) (*entry)(a_arguments...);
    }

private:
    using Entries = std::vector<std::shared_ptr<Callback<Args...>>>;

    /// A raise under way keeps the old list.
    Entries& Edit() {
        if (m_entries.use_count() != 1) m_entries = std::make_shared<Entries>(m_entries ? *m_entries : Entries{});
        return *m_entries;
    }

    void RemoveAt(std::size_t a_index) {
        Entries& entries = Edit();
        *entries[a_index] = nullptr;
        entries.erase(entries.begin() + a_index);
    }

    template <class Predicate>
    void RemoveIf(Predicate a_predicate) {
        for (std::size_t i = m_entries ? m_entries->size() : 0; i-- > 0;) {
            if (a_predicate(*(*m_entries)[i])) RemoveAt(i);
        }
    }

    std::shared_ptr<Entries> m_entries;
};
