/*
 * Describes a sale as a time window and an ordered list of entries to offer first. TPS_Group picks
 * the sale by its window and walks the entries by index, with the position kept in the player's
 * record and not here.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "items/loot/LootBoxStep.h"
#include "items/model/References.h"
#include "items/sales/UDateTime.h"

namespace KelvoItemSystem {

class ItemSystem;

NAMED_ENUM(TPS_PriorityItemEntryType, ITEM, LOOT_TABLE_REFERENCE);

struct TPS_PriorityItemEntry {
    static void Describe(Fields<TPS_PriorityItemEntry>& a_fields);

    /// Nothing for an item that is owned or excluded by identifier, and for a table reference.
    std::optional<ItemReferenceData> GetBaseItemData(ItemSystem& a_system, const PrizeFilter& a_filter) const;

    TPS_PriorityItemEntryType m_type = TPS_PriorityItemEntryType::ITEM;
    std::string m_itemID;
    std::string m_lootTableID;
    bool m_discounted = false;
};

/// What to offer first between two local times.
class TPS_SaleSetup {
public:
    static void Describe(Fields<TPS_SaleSetup>& a_fields);

    DateTime StartDate() const { return m_startDateTime; }
    DateTime EndDate() const { return m_endDateTime; }
    int NumPriorityItems() const { return static_cast<int>(m_priorityItemEntries.size()); }
    std::string Title() const;
    // Both ends are excluded: a sale from 09:00 to 17:00 is not yet valid at exactly 09:00. An
    // unreadable date counts as the earliest time, so as an end it makes the sale never valid.
    bool IsValidAtDate(DateTime a_time) const { return StartDate() < a_time && a_time < EndDate(); }
    bool IsValidNow() const;
    std::optional<ItemReferenceData> GetPriorityItem(ItemSystem& a_system, int a_index,
                                                     const PrizeFilter& a_filter) const;

private:
    std::string m_name;
    UDateTime m_startDateTime;
    UDateTime m_endDateTime;
    std::vector<TPS_PriorityItemEntry> m_priorityItemEntries;
};

}  // namespace KelvoItemSystem
