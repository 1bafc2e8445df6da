/*
 * Keeps the offers, sale dates and priority index of one group in step as TPS_Group fills and
 * changes them.
 */
#include "items/sales/UserTPSGroupData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace KelvoItemSystem {

void UserTPSGroupData::Describe(Fields<UserTPSGroupData>& a_fields) {
    a_fields.FIELD(m_tpsGroupID).FIELD(m_startDate).FIELD(m_endDate).FIELD(m_currentlyOfferedItems);
    a_fields.FIELD(m_isValidSaleSetup).FIELD(m_numPriorityItemsUsed);
}

TimeSpan UserTPSGroupData::RemainingTimeSpan() const {
    // Zero, not negative, once the end has passed.
    return std::max(EndDate() - Time::Now(), TimeSpan{});
}

void UserTPSGroupData::SetStartEndDate(DateTime a_start, DateTime a_end) {
    m_startDate = a_start;
    m_endDate = a_end;
    m_isValidSaleSetup = true;
}

void UserTPSGroupData::ClearItems() {
    m_currentlyOfferedItems.clear();
    // Belongs with the clearing: a refill starts again at the sale's first entry.
    m_numPriorityItemsUsed = 0;
}

void UserTPSGroupData::AddItem(ItemReferenceData a_offer, bool a_isPriority) {
    m_currentlyOfferedItems.push_back(std::move(a_offer));
    if (a_isPriority) ++m_numPriorityItemsUsed;
}

void UserTPSGroupData::ReplaceItem(const ItemReferenceData& a_old, ItemReferenceData a_new, bool a_isPriority) {
    // Takes the first offer equal in all fields and overwrites it in place, so the other offers
    // keep their positions. If none matches, the record and its index stay unchanged.
    const auto slot = std::ranges::find(m_currentlyOfferedItems, a_old);
    if (slot == m_currentlyOfferedItems.end())
        return Log::Warning("ReplaceItem() Couldn't find the item being replaced!");
    *slot = std::move(a_new);
    if (a_isPriority) ++m_numPriorityItemsUsed;
}

}  // namespace KelvoItemSystem
