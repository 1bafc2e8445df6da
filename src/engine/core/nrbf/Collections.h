#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data/Enum.h"
#include "engine/core/nrbf/Graph.h"

/// How enumerations and the system library's collections look in a binary object file.
namespace Nrbf {

template <NamedEnum E>
struct EnumClass : Class {
    EnumClass(std::string a_name, std::string a_library)
        : Class{std::move(a_name), std::move(a_library), {{"value__", Primitive::Int32}}, true} {}

    Value Add(Graph& a_graph, E a_value) const { return a_graph.AddObject(*this, {static_cast<int>(a_value)}); }
    E Read(const Value& a_value) const {
        const Object& object = a_value.AsObject(*this);
        const int number = object["value__"].As<int>();
        if (const auto member = ParseEnum<E>(EnumInfoOf<E>().NameOf(number))) return *member;
        throw DataError(name + " has no value " + std::to_string(number));
    }
};

class ListClass : public Class {
public:
    explicit ListClass(const Class& a_item);

    Value Add(Graph& a_graph, std::vector<Value> a_items) const;
    /// Null reads as empty.
    std::span<const Value> Read(const Value& a_list) const;

private:
    Type m_itemType;
};

/// A dictionary whose keys are an enumeration.
class DictionaryClass : public Class {
public:
    using Entries = std::vector<std::pair<Value, Value>>;

    DictionaryClass(const Class& a_key, const Type& a_value);

    Value Add(Graph& a_graph, const Entries& a_entries) const;
    Entries Read(const Value& a_dictionary) const;
    /// This class and those of its parts, for a reader's list.
    std::vector<const Class*> Classes() const { return {this, &m_pair, &m_comparer, &m_generalComparer}; }

private:
    Class m_pair;
    Class m_comparer;
    Class m_generalComparer;  ///< what some writers use for an enumeration
    Class m_empty;            ///< the dictionary before its first entry, which has no pairs member
};

}  // namespace Nrbf
