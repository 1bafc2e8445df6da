#pragma once

#include <optional>
#include <string>

#include "engine/core/data/Fields.h"
#include "foundation/guid/GUID.h"

/// A GUID stored as its text, which is parsed at the first read.
class SerializableGuid {
public:
    SerializableGuid() = default;
    SerializableGuid(const GUID& a_guid) { SetGuid(a_guid); }

    static void Describe(Fields<SerializableGuid>& a_fields) {
        a_fields.FIELD(m_guidString).AfterRead([](SerializableGuid& a_read) { a_read.m_guid.reset(); });
    }

    /// All zeros when never set. Throws std::invalid_argument when the stored text is malformed.
    const GUID& Guid() const {
        if (!m_guid && !m_guidString.empty()) m_guid = GUID(m_guidString);
        return m_guid ? *m_guid : GUID::Invalid;
    }
    void SetGuid(const GUID& a_guid) {
        m_guid = a_guid;
        m_guidString = a_guid.ToString();
    }
    explicit operator GUID() const { return Guid(); }

    bool IsInitialized() const { return m_guid.has_value(); }
    std::string ToString() const { return Guid().ToString(); }
    std::int32_t GetHashCode() const { return Guid().GetHashCode(); }
    bool operator==(const SerializableGuid& a_other) const { return Guid() == a_other.Guid(); }

private:
    std::string m_guidString;
    mutable std::optional<GUID> m_guid;
};
