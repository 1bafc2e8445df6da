#pragma once

#include <cstddef>
#include <span>
#include <unordered_map>

#include "engine/core/data/Fields.h"
#include "foundation/guid/IDataWithGUID.h"

/// The base of a catalogue whose entries (each an IDataWithGUID) are found by GUID; of two with one GUID, the first.
/// The derived class names this as the Base of its field list, which builds the look-up after loading.
template <class T>
class SerializedGuidDataCollection {
public:
    virtual ~SerializedGuidDataCollection() = default;

    static void Describe(Fields<SerializedGuidDataCollection>& a_fields) {
        a_fields.AfterRead(&SerializedGuidDataCollection::BuildLookup);
    }

    /// In authored order.
    virtual std::span<const T> AllDatas() const = 0;

    const T* GetEntryByGuid(const GUID& a_guid) const {
        const auto entry = m_lookupDictionary.find(a_guid);
        return entry != m_lookupDictionary.end() ? &AllDatas()[entry->second] : nullptr;
    }
    bool HasEntryForGuid(const GUID& a_guid) const { return m_lookupDictionary.contains(a_guid); }

    /// Code that changes the entries calls this afterwards.
    void BuildLookup() {
        const std::span<const T> entries = AllDatas();
        m_lookupDictionary.clear();
        m_lookupDictionary.reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) m_lookupDictionary.try_emplace(entries[i].Guid(), i);
    }

private:
    std::unordered_map<GUID, std::size_t> m_lookupDictionary;  ///< indices, so that a copy stays right
};
