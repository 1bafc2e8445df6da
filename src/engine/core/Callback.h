#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"

/// What makes two callbacks the same one: the owner and method, the function, or being copies of one lambda callback.
struct CallbackIdentity {
    LifeId owner;
    std::array<std::uintptr_t, 2> function{};

    bool operator==(const CallbackIdentity&) const = default;
};

/// One function to call later. Bound to an owner, it is skipped once that owner is gone; calling an empty one does
/// nothing. It may be replaced or destroyed while it runs.
///
///     Callback<int> a{this, &Wallet::OnPaid};
///     Callback<int> b{this, [this](int a_coins) { m_coins += a_coins; }};
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// Unbound: the caller sees to it that whatever the function captures outlives it.
    template <class F>
        requires(!std::same_as<std::decay_t<F>, Callback> && std::invocable<F&, Args...>)
    Callback(F a_function) {
        if constexpr (std::is_pointer_v<F> || std::same_as<F, Function>) {
            if (!a_function) return;
        }
        if constexpr (std::is_pointer_v<F>) m_identity.function[0] = reinterpret_cast<std::uintptr_t>(a_function);
        m_function = std::make_shared<Function>(std::move(a_function));
        if constexpr (!std::is_pointer_v<F>)
            m_identity.function[0] = reinterpret_cast<std::uintptr_t>(m_function.get());
    }

    template <std::invocable<Args...> F>
    Callback(const Trackable* a_owner, F a_function) : Callback(std::move(a_function)) {
        m_identity.owner = a_owner->Life();
    }

    template <std::derived_from<Trackable> T, class Method>
        requires(std::is_member_function_pointer_v<Method> && std::invocable<Method, T*, Args...>)
    Callback(T* a_owner, Method a_method)
        : m_function(std::make_shared<Function>(
              [a_owner, a_method](Args... a_arguments) { (a_owner->*a_method)(std::forward<Args>(a_arguments)...); })),
          m_identity{a_owner->Life(), std::bit_cast<decltype(CallbackIdentity::function)>(a_method)} {}

    void operator()(Args... a_arguments) const {
        if (!*this) return;
        const auto keptAlive = m_function;
        (*keptAlive)(std::forward<Args>(a_arguments)...);
    }

    /// False when empty or when the owner is gone.
    explicit operator bool() const {
        return m_function && (m_identity.owner == LifeId{} || m_identity.owner.IsAlive());
    }
    const CallbackIdentity& Identity() const { return m_identity; }
    bool operator==(const Callback& a_other) const { return m_identity == a_other.m_identity; }

private:
    using Function = std::function<void(Args...)>;

    std::shared_ptr<Function> m_function;
    CallbackIdentity m_identity;
};
