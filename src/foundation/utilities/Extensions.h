#pragma once

#include <algorithm>
#include <bit>
#include <numeric>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/Fields.h"
#include "engine/render/textures/Color32.h"
#include "foundation/utilities/Collections.h"

class Camera;
class Canvas;

namespace ExtensionMethods::Extensions {

// Series of numbers.
float Sum(std::span<const float> a_values);
float Mean(std::span<const float> a_values);
/// Of nothing, the largest and the lowest float.
float Min(std::span<const float> a_values);
float Max(std::span<const float> a_values);
/// Of a sample; 0 for fewer than two values.
float StandardDeviation(std::span<const float> a_values);
/// Linear, keeping both ends. No values, or a count below 1, give the input back.
std::vector<float> Resample(const std::vector<float>& a_values, int a_count);
std::vector<bool> Resample(const std::vector<bool>& a_values, int a_count);
std::vector<int> Resample(const std::vector<int>& a_values, int a_count);
/// Each result mixes that input with those before it, so it lags.
std::vector<float> Convolve(const std::vector<float>& a_input, int a_kernelWidth = 5);
/// Scales the caller's kernel to a sum of 1. One that sums to 0 or less gives zeros.
std::vector<float> Convolve(const std::vector<float>& a_input, std::span<float> a_kernel);
/// 0 and negative numbers come back as they are. It wraps round beyond 12.
int Factorial(int a_value);
std::vector<int>& ToIndexArray(std::vector<int>& a_values);
std::vector<float> ToFloatArray(std::span<const double> a_values);
std::vector<double> ToDoubleArray(std::span<const float> a_values);

// Arrays.
using HashSetExtensions::ToList;
using Utils::Swap;

template <class T>
std::vector<T> Row(const std::vector<std::vector<T>>& a_table, std::size_t a_rowNumber) {
    return a_table.at(a_rowNumber);
}

/// Every ordering that leaves the items before a_first in place.
template <class T>
std::vector<std::vector<T>> GetPermutations(const std::vector<T>& a_items, std::size_t a_first = 0) {
    if (a_first + 1 == a_items.size()) return {a_items};
    std::vector<std::vector<T>> rows;
    for (std::size_t i = a_first; i < a_items.size(); ++i) {
        std::vector<T> swapped = a_items;
        Swap(swapped[a_first], swapped[i]);
        rows = ArrayExtensions::Concatenate(std::move(rows), GetPermutations(swapped, a_first + 1));
    }
    return rows;
}

/// In place. It does not draw from the game's generator.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& a_list) {
    std::ranges::shuffle(a_list, std::mt19937(std::random_device{}()));
    return a_list;
}

/// A shuffled copy.
template <class T>
std::vector<T> Shuffle(std::span<const T> a_items) {
    std::vector<T> copy = ToList(a_items);
    return Shuffle(copy);
}

// A number to stand for a value, as in a checksum.
inline int ToInt(int a_value) {
    return a_value;
}
inline int ToInt(bool a_value) {
    return a_value ? 1 : 0;
}
inline int ToInt(float a_value) {
    return std::bit_cast<int>(a_value);
}
int ToInt(std::string_view a_text);
inline int ToInt(const char* a_text) {
    return a_text ? ToInt(std::string_view(a_text)) : 0;
}
inline int ToInt(EnumValue a_value) {
    return ToInt(a_value.ToString());
}
inline int ToInt(Color32 a_color) {
    return a_color.r + a_color.g + a_color.b + a_color.a;
}
/// Each channel clamped to 0..1 and scaled to 0..255, then summed as above. Not through Color32, whose bytes each stand
/// for an equal share of 0..1.
int ToInt(Color a_color);

// Text.
bool EqualsIgnoreCase(std::string_view a_left, std::string_view a_right);
bool ContainsIgnoreCase(std::string_view a_text, std::string_view a_part);

inline bool IsNull(const void* a_object) {
    return a_object == nullptr;
}
inline std::optional<std::string> NullToString(const Boxed& a_value) {
    return a_value.IsEmpty() ? std::nullopt : std::optional(a_value.ToString());
}

/// A line "key = value" for each entry.
std::string BuildDictionaryString(const auto& a_dictionary) {
    return Join(
        IListExtensions::Map(
            a_dictionary, [](const auto& a_entry) { return TextOf(a_entry.first) + " = " + TextOf(a_entry.second); }),
        '\n');
}
std::string ToStringKeyValue(const auto& a_dictionary) {
    return BuildDictionaryString(a_dictionary);
}

/// In canvas units from its centre, through that camera or the main one. Throws NullReferenceError without either.
Vec2 WorldToCanvas(const Canvas& a_canvas, Vec3 a_worldPosition, const Camera* a_camera = nullptr);

// Objects, by their field lists.
/// A copy through the written form, which shares nothing; nothing for a type that has no such form.
template <class T>
std::optional<T> CloneByBytes(const T* a_object) {
    if constexpr (requires { Codec<T>::Write(*a_object); }) {
        if (a_object) return FromJson<T>(ToJson(*a_object), "clone");
    }
    return std::nullopt;
}

/// An object of any class that has a field list.
struct DescribedObject {
    template <Described T>
    DescribedObject(const T& a_object) : type(&TypeOf<T>()), address(&a_object) {}

    const TypeInfo* type;
    const void* address;
};

std::string PropertiesToString(DescribedObject a_data);
/// Logs an error when there is no such field.
std::optional<std::string> PropertyToString(DescribedObject a_object, std::string_view a_fieldName);
/// "name: old => new" for each field that differs. Both are of one class.
std::string CompareProperties(DescribedObject a_data, DescribedObject a_other, std::string_view a_delimiter = "\n");

/// A line for each row that differs, headed by that field or by its number.
template <Described T>
std::string ComparePropertiesArray(const std::vector<T>& a_data, const std::vector<T>& a_other,
                                   std::string_view a_rowTitleProperty = {}) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < std::min(a_data.size(), a_other.size()); ++i) {
        const std::string changes = CompareProperties(a_data[i], a_other[i], ", ");
        if (changes.empty()) continue;
        const std::string title = a_rowTitleProperty.empty() ? Format("ROW {0}", i + 1)
                                                             : TextOf(PropertyToString(a_other[i], a_rowTitleProperty));
        lines.push_back(Format("{0}: {1}", title, changes));
    }
    return Join(lines, '\n');
}

// Each appends at most one line, "prefix name old -> new".
template <class T>
void CompareValueFields(const T& a_previous, const T& a_current, std::string_view a_prefix, std::string_view a_name,
                        std::string& a_builder) {
    if (a_previous != a_current) a_builder += Format("{0} {1} {2} -> {3}\n", a_prefix, a_name, a_previous, a_current);
}
/// Two collections (each a BoxedArray) are never reported, and two values other than texts always.
void CompareReferenceFields(const Boxed& a_previous, const Boxed& a_current, std::string_view a_prefix,
                            std::string_view a_name, std::string& a_builder);

}  // namespace ExtensionMethods::Extensions
