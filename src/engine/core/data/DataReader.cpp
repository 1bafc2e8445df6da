/*
 * Walks a JSON tree through light readers that check the kind of each value and throw a DataError
 * when it is wrong. Each child reader copies its parent's options and points back at the parent,
 * and Fail follows those links to build the path in the message. The readers own no JSON, so the
 * tree and the parent readers must stay in place while a child is in use.
 */
#include "engine/core/data/DataReader.h"

#include <cmath>
#include <limits>

#include "engine/core/Format.h"

// The copy keeps m_parent, so error paths stay the same. Children made from it point at the copy,
// which must outlive them.
DataReader DataReader::WithOwner(Trackable& a_owner) const {
    DataReader reader = *this;
    reader.m_options.owner = &a_owner;
    return reader;
}

void DataReader::Fail(std::string_view a_reason) const {
    const DataReader* root = this;
    while (root->m_parent) root = root->m_parent;
    // The root has no member path, so its message is only the source and the reason.
    if (root == this) throw DataError(Format("{0}: {1}", m_name, a_reason));
    throw DataError(Format("{0}: {1}: {2}", root->m_name, MemberPath(), a_reason));
}

bool DataReader::Bool() const {
    if (const auto value = m_value->AsBool()) return *value;
    Fail("expected true or false");
}

std::int64_t DataReader::Integer(std::int64_t a_min, std::int64_t a_max) const {
    // A number written with a fraction is held as a double and refused even when whole, so 2.0
    // fails where 2 passes.
    const auto value = m_value->AsInteger();
    if (!value) Fail("expected a whole number");
    if (*value < a_min || *value > a_max) Fail(Format("expected a number from {0} to {1}", a_min, a_max));
    return *value;
}

double DataReader::Number() const {
    if (const auto value = m_value->AsNumber()) return *value;
    Fail("expected a number");
}

float DataReader::Float() const {
    const auto value = static_cast<float>(Number());
    // Checked after narrowing: 1e39 is a finite double but becomes infinity as a float.
    if (!std::isfinite(value)) Fail("the number is too large");
    return value;
}

const std::string& DataReader::String() const {
    if (const auto* value = m_value->AsString()) return *value;
    Fail("expected text");
}

std::vector<DataReader> DataReader::Items() const {
    const auto* items = m_value->AsArray();
    if (!items) Fail("expected an array");
    std::vector<DataReader> readers;
    readers.reserve(items->size());
    // The size before the push is the index of the item, so the first is named "[0]".
    for (const Json& item : *items) readers.push_back(Child(item, '[' + std::to_string(readers.size()) + ']'));
    return readers;
}

std::vector<DataReader> DataReader::Items(std::size_t a_minCount, std::size_t a_maxCount) const {
    auto items = Items();
    if (items.size() < a_minCount || items.size() > a_maxCount) {
        // Equal bounds of 3 give "expected 3 items"; bounds of 2 and 4 give "expected 2 to 4
        // items".
        Fail(Format(a_minCount == a_maxCount ? "expected {0} items" : "expected {0} to {1} items", a_minCount,
                    a_maxCount));
    }
    return items;
}

std::vector<DataReader> DataReader::Members() const {
    const auto* members = m_value->AsObject();
    if (!members) Fail("expected an object");
    std::vector<DataReader> readers;
    readers.reserve(members->size());
    for (const auto& [key, value] : *members) readers.push_back(Child(value, key));
    return readers;
}

std::optional<DataReader> DataReader::Find(std::string_view a_key) const {
    // Json::Find returns null for a non-object as well, so this test keeps a wrong kind apart from
    // an absent member.
    if (!m_value->AsObject()) Fail("expected an object");
    const Json* value = m_value->Find(a_key);
    return value ? std::optional(Child(*value, std::string(a_key))) : std::nullopt;
}

DataReader DataReader::Member(std::string_view a_key) const {
    if (auto member = Find(a_key)) return *std::move(member);
    Fail(Format("\"{0}\" is missing", a_key));
}

DataReader DataReader::Child(const Json& a_value, std::string a_name) const {
    DataReader child(a_value, std::move(a_name), m_options);
    child.m_parent = this;
    return child;
}

std::string DataReader::MemberPath() const {
    if (!m_parent) return {};
    // Builds the path from the root down. For item 3 of "objects", whose "name" is "Door", the
    // member "speed" gives "objects[Door].speed"; without a text name it gives "objects[3].speed".
    const std::string above = m_parent->MemberPath();
    if (!m_name.starts_with('[')) return above.empty() ? m_name : above + '.' + m_name;
    // A name finds an item in a long file sooner than its index does.
    const std::string* name = (*m_value)["name"].AsString();
    return above + (name ? '[' + *name + ']' : m_name);
}
