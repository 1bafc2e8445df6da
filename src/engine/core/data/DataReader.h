#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/data/Json.h"

/// How one type is read from and written to JSON: `static void Read(const DataReader&, T&)` and
/// `static Json Write(const T&)`. A type that holds handles adds `static void Remap(T&, const Remapping&)`.
/// Codec.h has the common types; specialise it for one with a form of its own.
template <class T>
struct Codec;

/// A JSON value that knows where it stands, so that an error can name the file and the member.
/// It refers to the value and to the reader it came from, and must outlive neither.
class DataReader {
public:
    struct Options {
        bool ignoreUnknownMembers = false;  ///< for saves and replies; authored data is strict
        Trackable* owner = nullptr;         ///< the object that references are found from
    };

    DataReader(const Json& a_value, std::string a_source) : m_value(&a_value), m_name(std::move(a_source)) {}
    DataReader(const Json& a_value, std::string a_source, Options a_options)
        : m_value(&a_value), m_name(std::move(a_source)), m_options(a_options) {}

    const Json& Value() const { return *m_value; }
    /// The member's name, for a reader that came from Members() or Member().
    const std::string& Key() const { return m_name; }
    const Options& GetOptions() const { return m_options; }
    DataReader WithOwner(Trackable& a_owner) const;

    /// Throws DataError: "file: member.path[3]: reason".
    [[noreturn]] void Fail(std::string_view a_reason) const;

    /// Each fails when the value is of another kind.
    bool Bool() const;
    std::int64_t Integer(std::int64_t a_min, std::int64_t a_max) const;
    double Number() const;
    float Float() const;
    const std::string& String() const;
    std::vector<DataReader> Items() const;
    std::vector<DataReader> Items(std::size_t a_minCount, std::size_t a_maxCount) const;
    std::vector<DataReader> Members() const;
    std::optional<DataReader> Find(std::string_view a_key) const;
    DataReader Member(std::string_view a_key) const;

    template <class T>
    void ReadInto(T& a_value) const {
        Codec<T>::Read(*this, a_value);
    }
    template <class T>
    T Read() const {
        T value{};
        ReadInto(value);
        return value;
    }

private:
    DataReader Child(const Json& a_value, std::string a_name) const;
    std::string MemberPath() const;

    const Json* m_value;
    std::string m_name;  ///< the source, a member's key or "[index]"
    Options m_options;
    const DataReader* m_parent = nullptr;
};
