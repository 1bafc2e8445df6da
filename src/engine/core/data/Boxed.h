#pragma once

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Handle.h"

class BadCastError : public std::logic_error {
public:
    BadCastError(const std::type_info& a_held, const std::type_info& a_wanted);
};

/// A copyable value of any type, or nothing: payloads, event parameters, members reached by name.
/// Text is held as std::string, a named enumeration as EnumValue and a pointer or handle to a Trackable as a handle;
/// As and Get give each back under its own type.
class Boxed {
public:
    Boxed() = default;
    Boxed(std::nullptr_t) {}
    template <class T>
        requires(!std::same_as<T, Boxed>)
    Boxed(T a_value) : m_value(Store(std::move(a_value))) {}

    bool IsEmpty() const { return !m_value.has_value(); }
    const std::type_info& Type() const { return m_value.type(); }

    /// The held value without a copy, or null when it is of another type.
    template <class T>
    const T* Find() const {
        static_assert(!NamedEnum<T> && !IsHandle<T>::value, "use As<T>()");
        return std::any_cast<T>(&m_value);
    }

    /// The held component or object, or null when it is gone or not a T.
    template <class T>
    T* Target() const {
        const auto* life = Find<LifeId>();
        return life ? dynamic_cast<T*>(life->Target()) : nullptr;
    }

    template <class T>
    std::optional<T> As() const {
        if constexpr (std::same_as<T, Boxed>) {
            return std::optional<T>(std::in_place, *this);
        } else if constexpr (NamedEnum<T>) {
            const auto* value = Find<EnumValue>();
            return value ? value->template As<T>() : std::nullopt;
        } else if constexpr (IsHandle<T>::value) {
            auto* target = Target<typename IsHandle<T>::Pointee>();
            return target || IsEmpty() ? std::optional<T>(target) : std::nullopt;
        } else {
            const T* value = Find<T>();
            return value ? std::optional<T>(*value) : std::nullopt;
        }
    }

    template <class T>
    bool Is() const {
        return !IsEmpty() && As<T>().has_value();
    }

    /// Throws BadCastError when it holds something else.
    template <class T>
    T Get() const {
        if (auto value = As<T>()) return *std::move(value);
        throw BadCastError(Type(), typeid(T));
    }

    /// Numbers, bools, text and enumerations as Format writes them; other values by their type's name; "" when empty.
    std::string ToString() const;
    /// The same, but a number stays a number, so that a pattern applies to it.
    FormatArgument ToFormatArgument() const;

private:
    template <class T>
    struct IsHandle : std::false_type {};
    template <class T>
    struct IsHandle<Handle<T>> : std::true_type {
        using Pointee = T;
    };

    template <class T>
    static std::any Store(T a_value) {
        if constexpr (std::convertible_to<T, std::string_view> && !std::same_as<T, std::string>) {
            return std::string(a_value);
        } else if constexpr (NamedEnum<T>) {
            return EnumValue(a_value);
        } else if constexpr (IsHandle<T>::value) {
            return a_value ? std::any(a_value.Life()) : std::any();
        } else if constexpr (std::is_pointer_v<T>) {
            static_assert(std::is_polymorphic_v<std::remove_pointer_t<T>>, "box a value or a shared_ptr instead");
            return Store(Handle<std::remove_pointer_t<T>>(a_value));
        } else {
            return a_value;
        }
    }

    std::any m_value;
};

using BoxedArray = std::vector<Boxed>;
