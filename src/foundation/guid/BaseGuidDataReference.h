#pragma once

#include "engine/core/data/Fields.h"
#include "foundation/guid/GUID.h"

/// Authored data that names one entry of a catalogue.
template <class T, class DataListType>
class BaseGuidDataReference {
public:
    static void Describe(Fields<BaseGuidDataReference>& a_fields) { a_fields.FIELD(m_guid); }

    const GUID& Guid() const { return m_guid; }

protected:
    GUID m_guid;
};
