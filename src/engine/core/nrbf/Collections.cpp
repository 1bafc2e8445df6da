#include "engine/core/nrbf/Collections.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

namespace Nrbf {
namespace {

constexpr std::size_t k_smallestListCapacity = 4;

std::string GenericName(const std::string& a_name, std::initializer_list<Type> a_arguments) {
    std::string arguments;
    for (const Type& argument : a_arguments)
        arguments += (arguments.empty() ? "[" : ",[") + argument.QualifiedName() + "]";
    return "System.Collections.Generic." + a_name + "`" + std::to_string(a_arguments.size()) + "[" + arguments + "]";
}

/// A reader sizes its hash table by this, and expects a prime.
int HashSize(int a_count) {
    const auto isPrime = [](int a_odd) {
        for (int divisor = 3; divisor * divisor <= a_odd; divisor += 2) {
            if (a_odd % divisor == 0) return false;
        }
        return true;
    };
    int size = 3;
    while (size < a_count) {
        size = 2 * size + 1;
        while (!isPrime(size)) size += 2;
    }
    return size;
}

}  // namespace

ListClass::ListClass(const Class& a_item) : m_itemType(a_item.AsType()) {
    name = GenericName("List", {m_itemType});
    members = {{"_items", m_itemType.ArrayOf()}, {"_size", Primitive::Int32}, {"_version", Primitive::Int32}};
}

Value ListClass::Add(Graph& a_graph, std::vector<Value> a_items) const {
    const int size = static_cast<int>(a_items.size());
    if (size > 0) a_items.resize(std::max(k_smallestListCapacity, std::bit_ceil(a_items.size())));
    return a_graph.AddObject(*this, {a_graph.AddArray(m_itemType, std::move(a_items)), size, size});
}

std::span<const Value> ListClass::Read(const Value& a_list) const {
    if (a_list.IsNull()) return {};
    const Object& list = a_list.AsObject(*this);
    const std::span items = list["_items"].AsArray().items;
    const int size = list["_size"].As<int>();
    if (size < 0 || size > std::ssize(items)) throw DataError("a list's size does not fit its items");
    return items.first(size);
}

DictionaryClass::DictionaryClass(const Class& a_key, const Type& a_value)
    : m_pair{GenericName("KeyValuePair", {a_key.AsType(), a_value}),
             {},
             {{"key", a_key.AsType()}, {"value", a_value}},
             true},
      m_comparer{GenericName("EnumEqualityComparer", {a_key.AsType()})},
      m_generalComparer{GenericName("ObjectEqualityComparer", {a_key.AsType()})} {
    name = GenericName("Dictionary", {a_key.AsType(), a_value});
    members = {{"Version", Primitive::Int32}, {"Comparer", m_comparer.AsType()}, {"HashSize", Primitive::Int32}};
    m_empty = {name, library, members};
    members.push_back({"KeyValuePairs", m_pair.AsType().ArrayOf()});
}

Value DictionaryClass::Add(Graph& a_graph, const Entries& a_entries) const {
    const Value comparer = a_graph.AddObject(m_comparer, {});
    if (a_entries.empty()) return a_graph.AddObject(m_empty, {0, comparer, 0});

    std::vector<Value> pairs;
    for (const auto& [key, value] : a_entries) pairs.push_back(a_graph.AddObject(m_pair, {key, value}));
    const int count = static_cast<int>(pairs.size());
    return a_graph.AddObject(*this,
                             {count, comparer, HashSize(count), a_graph.AddArray(m_pair.AsType(), std::move(pairs))});
}

DictionaryClass::Entries DictionaryClass::Read(const Value& a_dictionary) const {
    Entries entries;
    const Value pairs = a_dictionary.AsObject(*this)["KeyValuePairs"];
    if (pairs.IsNull()) return entries;
    for (const Value& item : pairs.AsArray().items) {
        const Object& pair = item.AsObject(m_pair);
        entries.emplace_back(pair["key"], pair["value"]);
    }
    return entries;
}

}  // namespace Nrbf
