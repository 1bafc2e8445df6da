#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/Callback.h"
#include "engine/core/data/Boxed.h"
#include "engine/core/data/Enum.h"

/// A handler of routed events, in any of the five shapes. The shape follows from the function's parameters:
///
///     EventHandler a{this, &Hud::OnPaused};
///     EventHandler b{this, [this](EnumValue a_event, const Boxed& a_parameter) { ... }};
class EventHandler {
public:
    using Handler0 = Callback<>;
    using Handler1 = Callback<EnumValue>;
    using Handler2 = Callback<EnumValue, const Boxed&>;
    using HandlerString1 = Callback<const std::string&>;
    using HandlerString2 = Callback<const std::string&, const Boxed&>;

    EventHandler() = default;
    template <class F>
        requires(!std::same_as<F, EventHandler> && (std::is_class_v<F> || std::is_pointer_v<F>))
    EventHandler(F a_function) : m_callback(FirstFit<0>(std::move(a_function))) {}
    template <class Owner, class F>
    EventHandler(Owner* a_owner, F a_function) : m_callback(FirstFit<0>(a_owner, std::move(a_function))) {}

    /// Each does nothing when the shape is for the other kind of event.
    void operator()(EnumValue a_event, const Boxed& a_parameter) const;
    void operator()(const std::string& a_event, const Boxed& a_parameter) const;

    bool operator==(const EventHandler&) const = default;

private:
    using AnyShape = std::variant<Handler0, Handler1, Handler2, HandlerString1, HandlerString2>;

    template <std::size_t Index, class... Parts>
    static AnyShape FirstFit(Parts... a_parts) {
        static_assert(Index < std::variant_size_v<AnyShape>, "the function has none of the handler shapes");
        if constexpr (std::constructible_from<std::variant_alternative_t<Index, AnyShape>, Parts...>) {
            return AnyShape(std::in_place_index<Index>, std::move(a_parts)...);
        } else {
            return FirstFit<Index + 1>(std::move(a_parts)...);
        }
    }

    AnyShape m_callback;
};
