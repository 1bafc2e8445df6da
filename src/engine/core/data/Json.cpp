/*
 * Implements the Json value and uses nlohmann's ordered_json only at the edges, to parse and to
 * print text. Parse checks the nesting, lets the library read the text and converts the result
 * with FromLibrary; Dump goes back through ToLibrary. The accessors in between test which
 * alternative the variant holds, and objects are plain vectors searched from the front.
 */
#include "engine/core/data/Json.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"

namespace {

using Library = nlohmann::ordered_json;

// 128 brackets open at once are accepted; the 129th is refused.
constexpr int k_maxDepth = 128;

// Recurses once per level, which the check in Parse keeps within k_maxDepth.
Json FromLibrary(const Library& a_value) {
    using Kind = Library::value_t;
    switch (a_value.type()) {
        case Kind::boolean: return a_value.get<bool>();
        case Kind::number_integer: return a_value.get<std::int64_t>();
        case Kind::number_unsigned:
            // The library gives non-negative whole numbers as unsigned. Those up to
            // 9223372036854775807 stay exact integers; larger ones become doubles and may lose
            // digits.
            if (std::in_range<std::int64_t>(a_value.get<std::uint64_t>())) return a_value.get<std::int64_t>();
            return a_value.get<double>();
        case Kind::number_float: return a_value.get<double>();
        case Kind::string: return a_value.get<std::string>();
        case Kind::array: {
            Json::Array items;
            items.reserve(a_value.size());
            for (const Library& item : a_value) items.push_back(FromLibrary(item));
            return items;
        }
        case Kind::object: {
            Json::Object members;
            for (const auto& member : a_value.items()) members.push_back({member.key(), FromLibrary(member.value())});
            return members;
        }
        default: return {};
    }
}

Library ToLibrary(const Json& a_value) {
    if (const auto flag = a_value.AsBool()) return *flag;
    // Must come before AsNumber, which accepts integers too and would turn 5 into 5.0.
    if (const auto integer = a_value.AsInteger()) return *integer;
    if (const auto number = a_value.AsNumber()) return *number;
    if (const auto* text = a_value.AsString()) return *text;
    Library result;
    if (const auto* items = a_value.AsArray()) {
        // Set explicitly so that an empty array is written as [] and not as null; the same holds
        // for objects below.
        result = Library::array();
        for (const Json& item : *items) result.push_back(ToLibrary(item));
    } else if (const auto* members = a_value.AsObject()) {
        result = Library::object();
        // If a key occurs twice, the later value replaces the earlier one.
        for (const auto& [key, value] : *members) result[key] = ToLibrary(value);
    }
    return result;
}

/// Counts brackets outside strings, ahead of parsing, whose copies and conversions recurse.
bool NestsTooDeeply(std::string_view a_text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < a_text.size() && depth <= k_maxDepth; ++i) {
        const char letter = a_text[i];
        // A quote toggles the string state. Inside a string a backslash skips the next character,
        // so an escaped quote does not end it and brackets there are not counted.
        if (letter == '"')
            inString = !inString;
        else if (inString)
            i += letter == '\\';
        else
            depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
    }
    return depth > k_maxDepth;
}

}  // namespace

Json::Json() = default;
// An exact match for nullptr, which could otherwise reach the const char* constructor and build a
// string from a null pointer.
Json::Json(std::nullptr_t) {}
Json::Json(bool a_value) : m_value(a_value) {}
// The template for other integral types delegates here. A plain overload is preferred to a
// template, so the delegation does not call itself.
Json::Json(std::int64_t a_value) : m_value(a_value) {}
Json::Json(double a_value) : m_value(a_value) {}
// Without this overload a literal would convert to bool. The pointer must not be null.
Json::Json(const char* a_value) : m_value(std::string(a_value)) {}
Json::Json(std::string_view a_value) : m_value(std::string(a_value)) {}
Json::Json(std::string a_value) : m_value(std::move(a_value)) {}
// Goes through text because widening 0.1f directly gives 0.10000000149011612. If the text does not
// parse, the widened value is used.
Json::Json(float a_value) : m_value(ParseNumber<double>(fmt::format("{}", a_value)).value_or(a_value)) {}
Json::Json(Array a_value) : m_value(std::move(a_value)) {}
Json::Json(Object a_value) : m_value(std::move(a_value)) {}
Json::Json(const Json& a_other) = default;
Json::Json(Json&& a_other) noexcept = default;
Json::~Json() = default;

// The argument is complete before the old content is destroyed, so a value can be assigned from
// one of its own members.
Json& Json::operator=(Json a_other) noexcept {
    m_value = std::move(a_other.m_value);
    return *this;
}

Json Json::Parse(std::string_view a_text, std::string_view a_source) {
    if (NestsTooDeeply(a_text)) throw DataError(Format("{0}: nested too deeply", a_source));
    try {
        return FromLibrary(Library::parse(a_text));
    } catch (const Library::exception& error) {
        const std::string_view message = error.what();
        // Drops the library's bracketed error code, which ends at the first space. With no space,
        // npos + 1 wraps to 0 and the whole message is kept.
        throw DataError(Format("{0}: {1}", a_source, message.substr(message.find(' ') + 1)));
    }
}

// Malformed and too deeply nested text both give an empty optional, while the text "null" gives
// one that holds a null Json.
std::optional<Json> Json::TryParse(std::string_view a_text) {
    try {
        return Parse(a_text);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(std::optional<int> a_indent) const {
    // An indent of -1 means a single line. Invalid UTF-8 is written as the replacement character
    // instead of throwing, and other non-ASCII text is not escaped.
    return ToLibrary(*this).dump(a_indent.value_or(-1), ' ', false, Library::error_handler_t::replace);
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(m_value);
}
const std::string* Json::AsString() const {
    return std::get_if<std::string>(&m_value);
}
const Json::Array* Json::AsArray() const {
    return std::get_if<Array>(&m_value);
}
const Json::Object* Json::AsObject() const {
    return std::get_if<Object>(&m_value);
}

std::optional<bool> Json::AsBool() const {
    const auto* value = std::get_if<bool>(&m_value);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::int64_t> Json::AsInteger() const {
    const auto* value = std::get_if<std::int64_t>(&m_value);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<double> Json::AsNumber() const {
    // Integers beyond 2^53 may be rounded by this conversion.
    if (const auto integer = AsInteger()) return static_cast<double>(*integer);
    const auto* value = std::get_if<double>(&m_value);
    return value ? std::optional(*value) : std::nullopt;
}

// The pointer leads into the member vector, so adding or erasing members can invalidate it.
const Json* Json::Find(std::string_view a_key) const {
    const Object* members = AsObject();
    if (!members) return nullptr;
    const auto member = std::ranges::find(*members, a_key, &Member::key);
    return member != members->end() ? &member->value : nullptr;
}

const Json& Json::operator[](std::string_view a_key) const {
    // Static, so the returned reference stays valid after the call.
    static const Json s_null;
    const Json* value = Find(a_key);
    return value ? *value : s_null;
}

void Json::Set(std::string_view a_key, Json a_value) {
    // emplace discards the old value of another kind. Replacing an existing member below keeps its
    // position.
    Object& members = AsObject() ? std::get<Object>(m_value) : m_value.emplace<Object>();
    if (const auto member = std::ranges::find(members, a_key, &Member::key); member != members.end()) {
        member->value = std::move(a_value);
    } else {
        members.push_back({std::string(a_key), std::move(a_value)});
    }
}

void Json::Erase(std::string_view a_key) {
    if (auto* members = std::get_if<Object>(&m_value)) {
        std::erase_if(*members, [a_key](const Member& a_member) { return a_member.key == a_key; });
    }
}

bool Json::operator==(const Json& a_other) const {
    // The kinds must match, so integer 1 differs from double 1.0, and objects are equal only with
    // their members in the same order.
    return m_value == a_other.m_value;
}
