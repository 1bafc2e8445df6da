#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/data/Enum.h"

template <class T>
concept HasToString = requires(const T& a_value) {
    { a_value.ToString() } -> std::convertible_to<std::string>;
};

/// One argument of Format: a number, bool, text, named enumeration or anything with ToString().
class FormatArgument {
public:
    template <std::integral T>
    FormatArgument(T a_value) : m_value(Integer::From(a_value)) {}
    FormatArgument(float a_value) : m_value(Real{a_value, 7}) {}
    FormatArgument(double a_value) : m_value(Real{a_value, 15}) {}
    FormatArgument(bool a_value) : m_value(a_value ? "True" : "False") {}
    FormatArgument(char a_value) : m_value(std::string(1, a_value)) {}
    FormatArgument(const char* a_value) : m_value(a_value) {}
    FormatArgument(std::string_view a_value) : m_value(std::string(a_value)) {}
    FormatArgument(std::string a_value) : m_value(std::move(a_value)) {}
    template <NamedEnum E>
    FormatArgument(E a_value) : m_value(EnumName(a_value)) {}
    template <HasToString T>
    FormatArgument(const T& a_value) : m_value(std::string(a_value.ToString())) {}

    /// Nothing when the pattern does not suit the value. Text ignores the pattern.
    std::optional<std::string> Text(std::string_view a_pattern = {}) const;

private:
    struct Integer {
        std::uint64_t magnitude;
        std::uint64_t bits;  ///< two's complement at the type's own width, for hexadecimal
        bool negative;

        template <class T>
        static Integer From(T a_value) {
            const auto wide = static_cast<std::uint64_t>(a_value);
            const bool below = std::is_signed_v<T> && a_value < T{};
            return {below ? 0 - wide : wide, static_cast<std::make_unsigned_t<T>>(a_value), below};
        }
    };
    struct Real {
        double value;
        int digits;  ///< significant digits that the type can be trusted with
    };

    std::variant<std::string, Integer, Real> m_value;
};

/// Nothing for a bad format.
std::optional<std::string> TryFormat(std::string_view a_format, std::span<const FormatArgument> a_arguments);
std::string FormatList(std::string_view a_format, std::span<const FormatArgument> a_arguments);

/// Composite formatting: "{index[,alignment][:pattern]}", with "{{" and "}}" for braces. Patterns are D, X, N, F and G
/// with an optional precision, or digit pictures such as "0.00" and "#,##0". It never follows the locale. A bad format
/// is logged and returned as it stands.
template <class... Args>
std::string Format(std::string_view a_format, const Args&... a_arguments) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(a_arguments)...};
    return FormatList(a_format, arguments);
}

/// One value as Format writes it: ToText(0.5f) is "0.5", ToText(7, "D2") is "07".
std::string ToText(const FormatArgument& a_value, std::string_view a_pattern = {});

std::string_view TrimSpaces(std::string_view a_text);

/// The number that the whole text spells, if it fits T. Integers may name a base.
template <class T, class... Base>
std::optional<T> ParseNumber(std::string_view a_text, Base... a_base) {
    T value{};
    const char* end = a_text.data() + a_text.size();
    const auto result = std::from_chars(a_text.data(), end, value, a_base...);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}
