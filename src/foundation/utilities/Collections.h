/*
 * Gives containers small helpers to take, add, convert, compare and slice items, as templates
 * grouped in namespaces by kind of container. Some change the container they are handed, while
 * others take it by value and return the altered copy, so the parameter type tells a caller
 * whether the original changes. Several build on others: taking from either end goes through
 * TakeAt, appending a formatted text through InsertFormat, and GetRange through SubArray.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <numeric>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/utilities/Join.h"
#include "foundation/utilities/StringExtensions.h"
#include "foundation/utilities/TypeUtils.h"

// Checked operations on the standard containers. What cannot give a value throws std::out_of_range.

template <class Items>
void RequireAnItem(const Items& a_items, const char* a_message) {
    if (a_items.empty()) throw std::out_of_range(a_message + TypeUtils::Name<typename Items::value_type>());
}

namespace IListExtensions {

template <class List>
void AddFirst(List& a_list, typename List::value_type a_item) {
    a_list.insert(a_list.begin(), std::move(a_item));
}

template <class List>
decltype(auto) First(List& a_list) {
    RequireAnItem(a_list, "Requested first element of empty IList ");
    return a_list.front();
}

template <class List>
decltype(auto) Last(List& a_list) {
    RequireAnItem(a_list, "Requested last element of empty IList ");
    return a_list.back();
}

template <class List>
typename List::value_type TakeAt(List& a_list, std::size_t a_index) {
    // The at call checks the index before anything changes, so a bad one throws and leaves the
    // list intact. The item is moved out first because erase destroys or overwrites its slot.
    typename List::value_type item = std::move(a_list.at(a_index));
    a_list.erase(a_list.begin() + a_index);
    return item;
}

auto TakeFirst(auto& a_list) {
    return TakeAt(a_list, 0);
}

auto TakeLast(auto& a_list) {
    // On an empty list size() - 1 wraps to the largest size_t, which the at call in TakeAt
    // rejects, so no separate test is needed.
    return TakeAt(a_list, a_list.size() - 1);
}

void RemoveLast(auto& a_list) {
    TakeLast(a_list);
}

auto Reduce(const auto& a_items, auto a_combine) {
    RequireAnItem(a_items, "Attempting to reduce empty IList ");
    // The first item seeds the result and folding starts at the second, so a single item comes
    // back without a_combine being called. The running value has the item's type.
    return std::accumulate(std::next(a_items.begin()), a_items.end(), a_items.front(), a_combine);
}

template <class List>
List Filter(List a_list, auto a_keep) {
    std::erase_if(a_list, std::not_fn(a_keep));
    return a_list;
}

auto Map(const auto& a_items, auto a_convert) {
    std::vector<std::decay_t<decltype(a_convert(*std::begin(a_items)))>> results;
    std::ranges::transform(a_items, std::back_inserter(results), a_convert);
    return results;
}

/// Null stands for a missing list.
template <class List>
bool SequenceEquals(const List* a_list, const List* a_other) {
    // Two nulls are equal, and null differs from an empty list: when either is null, the pointers
    // themselves are compared.
    return a_list && a_other ? std::ranges::equal(*a_list, *a_other) : a_list == a_other;
}

void InsertFormat(std::vector<std::string>& a_list, std::size_t a_index, std::string_view a_format,
                  const auto&... a_values) {
    // An index equal to the size is allowed and appends, which AddFormat relies on.
    if (a_index > a_list.size()) throw std::out_of_range("Inserting beyond the end of a list");
    a_list.insert(a_list.begin() + a_index, StringExtensions::Args(a_format, a_values...));
}

void AddFormat(std::vector<std::string>& a_list, std::string_view a_format, const auto&... a_values) {
    InsertFormat(a_list, a_list.size(), a_format, a_values...);
}

std::string QuoteJoin(const auto& a_texts, const FormatArgument& a_separator) {
    return Join(Map(a_texts, [](std::string_view a_text) { return StringExtensions::Quote(a_text); }), a_separator);
}

}  // namespace IListExtensions

namespace ArrayExtensions {

using ::Join;
using IListExtensions::Map;

// type_identity_t keeps a_item out of deduction, so T comes from the array alone and the item
// converts to it, as a literal does to std::string.
template <class T>
std::vector<T> Append(std::vector<T> a_array, std::type_identity_t<T> a_item) {
    a_array.push_back(std::move(a_item));
    return a_array;
}

template <class T>
std::vector<T> Prepend(std::vector<T> a_array, std::type_identity_t<T> a_item) {
    IListExtensions::AddFirst(a_array, std::move(a_item));
    return a_array;
}

template <class T>
std::vector<T> Concatenate(std::vector<T> a_first, const std::vector<T>& a_second) {
    a_first.insert(a_first.end(), a_second.begin(), a_second.end());
    return a_first;
}

/// A negative length means to the end.
template <class T>
std::vector<T> SubArray(const std::vector<T>& a_data, int a_index, int a_length = -1) {
    // The sum is made in ptrdiff_t so that, where that is wider than int, a large index and length
    // do not overflow. With 5 items, index 2 and length 2 give end 4 and items 2 and 3; length -1
    // gives end 5 and items 2 to 4. Index 5 with length -1 gives an empty result.
    const std::ptrdiff_t end = a_length < 0 ? std::ssize(a_data) : std::ptrdiff_t{a_index} + a_length;
    if (a_index < 0 || a_index > end || end > std::ssize(a_data)) throw std::out_of_range("The range leaves the array");
    return {a_data.begin() + a_index, a_data.begin() + end};
}

inline std::vector<std::string>& FixSlashes(std::vector<std::string>& a_texts) {
    for (std::string& text : a_texts) text = StringExtensions::FixSlashes(text);
    return a_texts;
}

}  // namespace ArrayExtensions

namespace ListExtensions {

using ::Join;
using IListExtensions::AddFirst;

template <class T>
void Resize(std::vector<T>& a_list, std::size_t a_newCount, const std::type_identity_t<T>& a_fillValue = {}) {
    a_list.resize(a_newCount, a_fillValue);
}

void Truncate(auto& a_list, std::size_t a_length) {
    // Capping at the size makes a longer length a no-op. Erasing, unlike resize, needs no default
    // constructor for the items.
    a_list.erase(a_list.begin() + std::min(a_length, a_list.size()), a_list.end());
}

auto GetRange(const auto& a_list, int a_index) {
    return ArrayExtensions::SubArray(a_list, a_index);
}

}  // namespace ListExtensions

namespace DictionaryExtensions {

/// A default key and value when there is none.
template <class Map>
typename Map::value_type FirstItem(const Map& a_dictionary) {
    return a_dictionary.empty() ? typename Map::value_type{} : *a_dictionary.begin();
}

/// Sets each key to the value; left out, that is an empty list, say.
template <class Map>
Map& Initialise(Map& a_dictionary, const std::vector<typename Map::key_type>& a_keys,
                const typename Map::mapped_type& a_value = {}) {
    for (const auto& key : a_keys) a_dictionary.insert_or_assign(key, a_value);
    return a_dictionary;
}

}  // namespace DictionaryExtensions

namespace HashSetExtensions {

auto TakeOne(auto& a_set) {
    RequireAnItem(a_set, "Trying to take an item from an empty HashSet ");
    // Set items are const in place, so the node is extracted to let the item be moved out rather
    // than copied. Which item a hash set puts first is unspecified.
    return std::move(a_set.extract(a_set.begin()).value());
}

auto ToList(const auto& a_items) {
    return std::vector(std::begin(a_items), std::end(a_items));
}

auto ToSortedList(const auto& a_set) {
    auto list = ToList(a_set);
    std::ranges::sort(list);
    return list;
}

}  // namespace HashSetExtensions

namespace Utils {

inline constexpr auto& Swap = std::ranges::swap;

template <class T>
void OnChange(T& a_value, std::type_identity_t<T> a_newValue, auto a_onChange) {
    if (a_value == a_newValue) return;
    // The new value is stored before the callback runs, so the callback reads the new state.
    a_value = std::move(a_newValue);
    a_onChange();
}

}  // namespace Utils
