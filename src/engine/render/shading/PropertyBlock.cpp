/*
 * Stores shader values under numeric ids and reads them from data. A name gets its number at first
 * use, from one table for the whole process, and a block keeps its values sorted by that number so
 * that Set and Find can use binary search. The numbers follow the order of first use, so they hold
 * only while the program runs.
 */
#include "engine/render/shading/PropertyBlock.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace {

/// Only grows, so an id means the same in every world.
struct NameTable {
    // A deque, since adding at its end never moves the strings, to which the keys in indices
    // point.
    std::deque<std::string> names{""};
    std::unordered_map<std::string_view, int> indices{{"", 0}};
};

NameTable& Names() {
    static NameTable s_table;
    return s_table;
}

template <class T>
T ValueOrZero(const PropertyBlock::Value* a_value) {
    // For a null pointer get_if gives null, as it does for another kind, so one test covers both.
    const T* value = std::get_if<T>(a_value);
    return value ? *value : T{};
}

constexpr auto k_id = &std::pair<PropertyId, PropertyBlock::Value>::first;

}  // namespace

const std::string& PropertyId::Name() const {
    return Names().names[m_index];
}

int PropertyId::IndexOf(std::string_view a_name) {
    NameTable& table = Names();
    if (const auto known = table.indices.find(a_name); known != table.indices.end()) return known->second;
    const int index = static_cast<int>(table.names.size());
    // The key is a view of the stored string, not of a_name, whose text may not outlive the call.
    table.indices.emplace(table.names.emplace_back(a_name), index);
    return index;
}

void PropertyBlock::Set(PropertyId a_id, Value a_value) {
    const auto place = std::ranges::lower_bound(m_values, a_id, {}, k_id);
    if (place != m_values.end() && place->first == a_id) {
        place->second = std::move(a_value);
    } else {
        // Inserting at the place found keeps the order that Find relies on. It can move other
        // entries, so pointers from an earlier Find must not be kept.
        m_values.emplace(place, a_id, std::move(a_value));
    }
}

float PropertyBlock::GetFloat(PropertyId a_id) const {
    return ValueOrZero<float>(Find(a_id));
}

Vec4 PropertyBlock::GetVector(PropertyId a_id) const {
    return ValueOrZero<Vec4>(Find(a_id));
}

Color PropertyBlock::GetColor(PropertyId a_id) const {
    const Vec4 value = GetVector(a_id);
    return {value.x, value.y, value.z, value.w};
}

Asset<Texture> PropertyBlock::GetTexture(PropertyId a_id) const {
    return ValueOrZero<Asset<Texture>>(Find(a_id));
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId a_id) const {
    const auto place = std::ranges::lower_bound(m_values, a_id, {}, k_id);
    return place != m_values.end() && place->first == a_id ? &place->second : nullptr;
}

void PropertyBlock::SetKeyword(PropertyId a_keyword, bool a_enabled) {
    // Removing first keeps a keyword from being listed twice.
    std::erase(m_keywords, a_keyword);
    if (a_enabled) m_keywords.push_back(a_keyword);
}

bool PropertyBlock::IsKeywordEnabled(PropertyId a_keyword) const {
    return std::ranges::find(m_keywords, a_keyword) != m_keywords.end();
}

void PropertyBlock::ReadProperty(const DataReader& a_member) {
    const PropertyId id = a_member.Key();
    const Json& value = a_member.Value();
    if (value.AsNumber()) return SetFloat(id, a_member.Float());
    if (value.AsString() && value.AsString()->starts_with('#')) return SetColor(id, a_member.Read<Color>());
    // Strings without a leading '#' get here, as does null, and are read as textures; only arrays
    // go on.
    if (!value.AsArray()) return SetTexture(id, a_member.Read<Asset<Texture>>());

    // Components left out keep these values: [1, 0] becomes (1, 0, 0, 1).
    Vec4 vector(0.0f, 0.0f, 0.0f, 1.0f);
    int index = 0;
    for (const DataReader& item : a_member.Items(2, 4)) vector[index++] = item.Float();
    SetVector(id, vector);
}

void Codec<PropertyBlock>::Read(const DataReader& a_reader, PropertyBlock& a_block) {
    for (const DataReader& member : a_reader.Members()) a_block.ReadProperty(member);
}
