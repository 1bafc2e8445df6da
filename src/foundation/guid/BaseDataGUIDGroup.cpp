/*
 * Fills a group position by position, from the candidates or from master entries that the group
 * does not yet hold. Candidates are copied into a local pool first, so drawing from it leaves the
 * derived class's list alone.
 */
#include "foundation/guid/BaseDataGUIDGroup.h"

#include <algorithm>

#include "engine/core/math/Random.h"
#include "foundation/utilities/Collections.h"

namespace {

// Takes the pick out of the caller's pool; an empty pool gives the all-zero GUID.
GUID TakeRandom(std::vector<GUID>& a_pool) {
    if (a_pool.empty()) return {};
    return IListExtensions::TakeAt(a_pool, Random::Shared().Range(0, static_cast<int>(a_pool.size())));
}

}  // namespace

std::vector<GUID> BaseDataGUIDGroup::GetGuidGroup(int a_groupSize) const {
    std::vector<GUID> candidates;
    for (int i = 0; i < GetNumPossibleDataInstances(); ++i) candidates.push_back(GetPossibleDataInstanceGUIDAtIndex(i));
    // A negative size gives an empty group.
    std::vector<GUID> group(std::max(a_groupSize, 0));
    for (std::size_t i = 0; i < group.size(); ++i) {
        switch (m_groupSelectionType) {
            case ListConstructionType::CompletelyRandom: group[i] = GetRandomDataGUID(group); break;
            case ListConstructionType::RandomFromList: group[i] = TakeRandom(candidates); break;
            case ListConstructionType::Fixed:
                // With 2 candidates and a size of 4, positions 0 and 1 copy the candidates in
                // order, and 2 and 3 are drawn from the master list.
                group[i] = i < candidates.size() ? candidates[i] : GetRandomDataGUID(group);
                break;
        }
    }
    return group;
}

std::vector<std::string> BaseDataGUIDGroup::GetAllPossibleNamesList() const {
    std::vector<std::string> names;
    for (int i = 0; i < GetNumPossibleDataInstances(); ++i) {
        const IDataWithGUID* entry = GetMasterDataListEntryWithGUID(GetPossibleDataInstanceGUIDAtIndex(i));
        names.push_back(entry ? entry->Name() : "");
    }
    return names;
}

// a_taken is the group still being filled. Its open positions are all zeros, so a master entry
// with that GUID is never drawn.
GUID BaseDataGUIDGroup::GetRandomDataGUID(const std::vector<GUID>& a_taken) const {
    std::vector<GUID> unused;
    for (int i = 0; i < GetNumMasterDataListEntries(); ++i) {
        const GUID& guid = GetMasterDataListEntryAtIndex(i).Guid();
        if (std::ranges::find(a_taken, guid) == a_taken.end()) unused.push_back(guid);
    }
    return TakeRandom(unused);
}
