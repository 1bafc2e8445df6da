/*
 * Turns C++ values into JSON and back, picking the conversion at compile time by type. ToJson,
 * FromJson and RemapValue are the ways in; the container codecs call back into them or into the
 * reader for their elements, so nested types such as a vector of optionals need no code of their
 * own. Read fills an object the caller already has, and bad data leaves it by way of
 * DataReader::Fail, which throws.
 */
#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/data/DataReader.h"
#include "engine/core/data/Enum.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Math.h"
#include "engine/core/math/Rect.h"

/// From each object and component of an original to its copy.
using Remapping = std::unordered_map<const Trackable*, Trackable*>;

// ListCodec puts this same condition on its own Remap, so a vector of int is not Remappable while
// a vector of a remappable type is.
template <class T>
concept Remappable = requires(T& a_value, const Remapping& a_remapping) { Codec<T>::Remap(a_value, a_remapping); };

/// Points the handles inside a value at the copies of their targets.
template <class T>
void RemapValue(T& a_value, const Remapping& a_remapping) {
    // A type without Remap compiles to nothing here, so callers need no test of their own.
    if constexpr (Remappable<T>) Codec<T>::Remap(a_value, a_remapping);
}

/// Null for what has no written form, such as a reference to an object.
template <class T>
Json ToJson(const T& a_value) {
    // Tests for Write itself, so a type with no Codec at all takes the null branch instead of
    // failing to compile.
    if constexpr (requires { Codec<T>::Write(a_value); }) {
        return Codec<T>::Write(a_value);
    } else {
        return {};
    }
}

/// Throws DataError.
template <class T>
T FromJson(const Json& a_json, std::string a_source, DataReader::Options a_options = {}) {
    return DataReader(a_json, std::move(a_source), a_options).Read<T>();
}

#define DECLARE_CODEC(Type)                                          \
    template <>                                                      \
    struct Codec<Type> {                                             \
        static void Read(const DataReader& a_reader, Type& a_value); \
        static Json Write(const Type& a_value);                      \
    }

// bool is integral too, but a full specialisation is chosen ahead of the std::integral one below.
DECLARE_CODEC(bool);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Json);
DECLARE_CODEC(Quat);   // Euler degrees [x, y, z]
DECLARE_CODEC(Color);  // "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a]
DECLARE_CODEC(Rect);   // [x, y, width, height]
DECLARE_CODEC(Curve);  // keys [time, value, in tangent, out tangent]; tangents left out are 0

template <std::integral T>
struct Codec<T> {
    static void Read(const DataReader& a_reader, T& a_value) {
        // Json holds whole numbers as std::int64_t, so the upper limit for std::uint64_t is cut to
        // INT64_MAX. For std::uint8_t the range is 0 to 255, and 256 fails instead of wrapping in
        // the cast.
        constexpr auto k_max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        a_value = static_cast<T>(a_reader.Integer(std::numeric_limits<T>::min(), k_max));
    }
    static Json Write(T a_value) { return a_value; }
};

// Takes the EnumInfo at run time, so one function serves every named enumeration.
int ReadEnumName(const DataReader& a_reader, const EnumInfo& a_type);

template <NamedEnum E>
struct Codec<E> {
    static void Read(const DataReader& a_reader, E& a_value) {
        a_value = static_cast<E>(ReadEnumName(a_reader, EnumInfoOf<E>()));
    }
    static Json Write(E a_value) { return EnumName(a_value); }
};

template <glm::length_t N, class T>
struct Codec<glm::vec<N, T>> {
    static void Read(const DataReader& a_reader, glm::vec<N, T>& a_value) {
        // The count must match: [1, 2] for three components fails with "expected 3 items" before
        // any component is written.
        const auto items = a_reader.Items(N, N);
        for (int i = 0; i < N; ++i) items[i].ReadInto(a_value[i]);
    }
    static Json Write(const glm::vec<N, T>& a_value) {
        Json::Array items;
        for (int i = 0; i < N; ++i) items.emplace_back(a_value[i]);
        return items;
    }
};

template <class List>
struct ListCodec {
    static Json Write(const List& a_list) {
        Json::Array items;
        // Naming the value type turns the proxies of std::vector<bool> into plain bools, which
        // have a Codec.
        for (const typename List::value_type& item : a_list) items.push_back(ToJson(item));
        return items;
    }
    static void Remap(List& a_list, const Remapping& a_remapping)
        requires Remappable<typename List::value_type>
    {
        for (auto& item : a_list) RemapValue(item, a_remapping);
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {
    static void Read(const DataReader& a_reader, std::vector<T>& a_list) {
        // The old content goes first and each item starts from T{}. If an item fails, the list
        // keeps those read before it.
        a_list.clear();
        for (const DataReader& item : a_reader.Items()) a_list.push_back(item.Read<T>());
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> : ListCodec<std::array<T, N>> {
    static void Read(const DataReader& a_reader, std::array<T, N>& a_list) {
        const auto items = a_reader.Items(N, N);
        // Reads into the elements already there, so whatever an item's Read leaves alone keeps its
        // value.
        for (std::size_t i = 0; i < N; ++i) items[i].ReadInto(a_list[i]);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const DataReader& a_reader, std::optional<T>& a_value) {
        if (a_reader.Value().IsNull()) return a_value.reset();
        // A value already present is read into, not replaced; only an empty optional starts from
        // T{}.
        if (!a_value) a_value = T{};
        a_reader.ReadInto(*a_value);
    }
    static Json Write(const std::optional<T>& a_value) { return a_value ? ToJson(*a_value) : Json{}; }
    static void Remap(std::optional<T>& a_value, const Remapping& a_remapping) {
        if (a_value) RemapValue(*a_value, a_remapping);
    }
};

/// An object whose keys are text or enumeration names. Reading adds to what the map holds.
template <class Key, class T, class Compare>
struct Codec<std::map<Key, T, Compare>> {
    using Map = std::map<Key, T, Compare>;

    static void Read(const DataReader& a_reader, Map& a_map) {
        for (const DataReader& member : a_reader.Members()) {
            if constexpr (NamedEnum<Key>) {
                const auto key = ParseEnum<Key>(member.Key());
                if (!key) member.Fail("not a " + EnumInfoOf<Key>().Name());
                // operator[] makes a T for a new key; for a key already in the map the existing
                // value is read in place.
                member.ReadInto(a_map[*key]);
            } else {
                member.ReadInto(a_map[member.Key()]);
            }
        }
    }
    static Json Write(const Map& a_map) {
        Json::Object members;
        // AsString points into the temporary that ToJson returns, which lasts to the end of the
        // statement, so the text is copied in time. The key must have a text form, or the pointer
        // would be null.
        for (const auto& [key, value] : a_map) members.push_back({*ToJson(key).AsString(), ToJson(value)});
        return members;
    }
    static void Remap(Map& a_map, const Remapping& a_remapping) {
        for (auto& entry : a_map) RemapValue(entry.second, a_remapping);
    }
};
