/*
 * Holds the player's side of a sale group, which is saved: the current offers, the dates of the
 * sale they were drawn for, and the position in its priority list. It makes no choices itself;
 * TPS_Group decides what goes in.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "items/model/References.h"
#include "items/sales/UDateTime.h"

namespace KelvoItemSystem {

/// What one sale group offers the player at present.
class UserTPSGroupData {
public:
    explicit UserTPSGroupData(std::string a_groupID = {}) : m_tpsGroupID(std::move(a_groupID)) {}
    static void Describe(Fields<UserTPSGroupData>& a_fields);

    const std::string& TPSGroupID() const { return m_tpsGroupID; }
    DateTime StartDate() const { return m_startDate; }
    DateTime EndDate() const { return m_endDate; }
    bool IsValidSaleSetup() const { return m_isValidSaleSetup; }
    const std::vector<ItemReferenceData>& ItemsOffered() const { return m_currentlyOfferedItems; }
    // Counts used and skipped entries alike, which makes it the index of the next one to try. It
    // can therefore exceed the number of offers held.
    int CurrentPriorityItemIndex() const { return m_numPriorityItemsUsed; }
    TimeSpan RemainingTimeSpan() const;

    void SetStartEndDate(DateTime a_start, DateTime a_end);
    // The dates stay as they were, so they describe a sale only while this flag is set.
    void MarkAsNotAValidSale() { m_isValidSaleSetup = false; }
    void ClearItems();
    void AddItem(ItemReferenceData a_offer, bool a_isPriority);
    void ReplaceItem(const ItemReferenceData& a_old, ItemReferenceData a_new, bool a_isPriority);
    void SkipCurrentPriorityItemIndex() { ++m_numPriorityItemsUsed; }

private:
    std::string m_tpsGroupID;
    UDateTime m_startDate;
    UDateTime m_endDate;
    std::vector<ItemReferenceData> m_currentlyOfferedItems;
    bool m_isValidSaleSetup = false;
    int m_numPriorityItemsUsed = 0;
};

}  // namespace KelvoItemSystem
