#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// The names and values of one enumeration.
class EnumInfo {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    /// Reads the enumerators as they stand in the source. Values are numbers or `1 << n`.
    EnumInfo(const std::type_info& a_type, std::string_view a_enumerators);

    const std::string& Name() const { return m_name; }
    std::span<const Member> Members() const { return m_members; }
    /// The number as text when no member has that value.
    std::string NameOf(int a_value) const;
    std::optional<int> ValueOf(std::string_view a_name) const;

private:
    std::string m_name;
    std::vector<Member> m_members;
};

#define ENUM_WITH_NAMES(Linkage, Name, ...)                       \
    enum class Name : int { __VA_ARGS__ };                        \
    [[maybe_unused]] Linkage const EnumInfo& DescribeEnum(Name) { \
        static const EnumInfo s_info(typeid(Name), #__VA_ARGS__); \
        return s_info;                                            \
    }                                                             \
    static_assert(true)

/// Declares an `enum class` that converts to and from its names: NAMED_ENUM(Gear, Reverse = -1, Neutral, First);
#define NAMED_ENUM(Name, ...) ENUM_WITH_NAMES(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define NESTED_ENUM(Name, ...) ENUM_WITH_NAMES(friend, Name, __VA_ARGS__)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E a_value) { DescribeEnum(a_value); };

template <NamedEnum E>
const EnumInfo& EnumInfoOf() {
    return DescribeEnum(E{});
}

template <NamedEnum E>
std::string EnumName(E a_value) {
    return EnumInfoOf<E>().NameOf(static_cast<int>(a_value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view a_name) {
    const auto value = EnumInfoOf<E>().ValueOf(a_name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumInfoOf<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

/// A value of any named enumeration, together with its type.
class EnumValue {
public:
    EnumValue(const EnumInfo& a_type, int a_value) : m_type(&a_type), m_value(a_value) {}
    template <NamedEnum E>
    EnumValue(E a_value) : EnumValue(EnumInfoOf<E>(), static_cast<int>(a_value)) {}

    const EnumInfo& Type() const { return *m_type; }
    int Number() const { return m_value; }
    std::string ToString() const { return m_type->NameOf(m_value); }

    template <NamedEnum E>
    std::optional<E> As() const {
        return m_type == &EnumInfoOf<E>() ? std::optional(static_cast<E>(m_value)) : std::nullopt;
    }

    bool operator==(const EnumValue&) const = default;

private:
    const EnumInfo* m_type;
    int m_value;
};
