/*
 * Turns the priority entries of a sale into offers. The sale checks the index and passes the
 * request to the entry, which looks up its item and applies the filter. An empty result tells
 * TPS_Group to go on to the next entry.
 */
#include "items/sales/TPS_SaleSetup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "items/ItemSystem.h"

namespace KelvoItemSystem {

void TPS_PriorityItemEntry::Describe(Fields<TPS_PriorityItemEntry>& a_fields) {
    a_fields.FIELD(m_type).FIELD(m_itemID).FIELD(m_lootTableID).FIELD(m_discounted);
}

std::optional<ItemReferenceData> TPS_PriorityItemEntry::GetBaseItemData(ItemSystem& a_system,
                                                                        const PrizeFilter& a_filter) const {
    const BaseGameItem* item = m_type == TPS_PriorityItemEntryType::ITEM ? a_system.GetBaseItemData(m_itemID) : nullptr;
    // The null test must come first, as the other tests use the item. Ownership bars only
    // non-consumables; a consumable can be offered again and again. Excluded types are not looked
    // at, since they limit the default pool alone.
    if (!item || (a_filter.mustNotBeOwned && !item->IsConsumable() && a_system.IsItemOwned(m_itemID)) ||
        std::ranges::count(a_filter.excludedItemIDs, m_itemID) > 0) {
        return std::nullopt;
    }
    return ItemReferenceData(*item, m_discounted);
}

void TPS_SaleSetup::Describe(Fields<TPS_SaleSetup>& a_fields) {
    a_fields.FIELD(m_name).FIELD(m_startDateTime).FIELD(m_endDateTime).FIELD(m_priorityItemEntries);
}

std::string TPS_SaleSetup::Title() const {
    return m_name.empty() ? Format("Sale - '{0}' -> '{1}'", StartDate(), EndDate()) : m_name;
}

bool TPS_SaleSetup::IsValidNow() const {
    return IsValidAtDate(Time::Now());
}

std::optional<ItemReferenceData> TPS_SaleSetup::GetPriorityItem(ItemSystem& a_system, int a_index,
                                                                const PrizeFilter& a_filter) const {
    // An index equal to the number of entries is already out of range, so callers stop before it.
    if (a_index >= 0 && a_index < NumPriorityItems()) {
        return m_priorityItemEntries[a_index].GetBaseItemData(a_system, a_filter);
    }
    Log::Warning("GetPriorityItem() Requesting index that is out of range.");
    return std::nullopt;
}

}  // namespace KelvoItemSystem
