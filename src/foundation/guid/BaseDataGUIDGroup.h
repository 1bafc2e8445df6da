#pragma once

#include <string>
#include <vector>

#include "engine/core/data/Fields.h"
#include "foundation/guid/IDataWithGUID.h"

/// Picks a group of entries from a list of candidates, or from the whole catalogue (the master list).
class BaseDataGUIDGroup {
public:
    NESTED_ENUM(ListConstructionType, CompletelyRandom, RandomFromList, Fixed);

    virtual ~BaseDataGUIDGroup() = default;

    static void Describe(Fields<BaseDataGUIDGroup>& a_fields) { a_fields.FIELD(m_groupSelectionType); }

    /// Nothing is drawn twice; the positions for which nothing is left stay all zeros.
    std::vector<GUID> GetGuidGroup(int a_groupSize) const;
    /// An empty name for a candidate that the master list lacks.
    virtual std::vector<std::string> GetAllPossibleNamesList() const;

protected:
    virtual int GetNumPossibleDataInstances() const = 0;
    virtual GUID GetPossibleDataInstanceGUIDAtIndex(int a_index) const = 0;
    virtual const IDataWithGUID& GetMasterDataListEntryAtIndex(int a_index) const = 0;
    virtual const IDataWithGUID* GetMasterDataListEntryWithGUID(const GUID& a_guid) const = 0;
    virtual int GetNumMasterDataListEntries() const = 0;

    ListConstructionType m_groupSelectionType = ListConstructionType::RandomFromList;

private:
    GUID GetRandomDataGUID(const std::vector<GUID>& a_taken) const;
};
