#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Bad data. The message names the file, the member and the reason, as far as they are known.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Members keep their order and 64-bit integers stay exact.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    // The constructors and destructor are out of line because Member is not complete here.
    Json();
    Json(std::nullptr_t);
    Json(bool a_value);
    Json(std::int64_t a_value);
    template <std::integral T>
    Json(T a_value);
    /// Held as the shortest decimal that reads back as the same float, so 0.1f is written "0.1".
    Json(float a_value);
    Json(double a_value);
    Json(const char* a_value);
    Json(std::string_view a_value);
    Json(std::string a_value);
    Json(Array a_value);
    Json(Object a_value);
    Json(const Json& a_other);
    Json(Json&& a_other) noexcept;
    Json& operator=(Json a_other) noexcept;
    ~Json();

    /// Throws DataError, which starts with a_source. Nesting is limited, so hostile text cannot exhaust the stack.
    static Json Parse(std::string_view a_text, std::string_view a_source = "JSON");
    static std::optional<Json> TryParse(std::string_view a_text);
    /// On one line, or indented by that many spaces a level.
    std::string Dump(std::optional<int> a_indent = std::nullopt) const;

    bool IsNull() const;
    /// Each is empty or null when the value is of another kind. An integer is a number too.
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    const std::string* AsString() const;
    const Array* AsArray() const;
    const Object* AsObject() const;

    const Json* Find(std::string_view a_key) const;
    /// A null value when there is no such member, so look-ups can be chained.
    const Json& operator[](std::string_view a_key) const;
    /// Adds or replaces a member; whatever was not an object becomes one.
    void Set(std::string_view a_key, Json a_value);
    void Erase(std::string_view a_key);

    bool operator==(const Json& a_other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> m_value;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

template <std::integral T>
Json::Json(T a_value) : Json(static_cast<std::int64_t>(a_value)) {}
