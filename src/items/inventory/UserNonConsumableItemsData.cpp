/*
 * Lists the saved fields of an owned item and removes items by record ID, with a warning when
 * there is nothing to remove.
 */
#include "items/inventory/UserNonConsumableItemsData.h"

#include "engine/core/Log.h"

namespace KelvoItemSystem {

void UserNonConsumableItemInstanceData::Describe(Fields<UserNonConsumableItemInstanceData>& a_fields) {
    a_fields.FIELD(m_recordID).FIELD(m_itemID).FIELD(m_purchaseTimestamp);
    a_fields.FIELD(m_subItemCurrencyData).FIELD(m_subItemItemData);
}

void UserNonConsumableItemsData::RemoveOwnedItemInstance(std::string_view a_itemID, std::string_view a_recordID) {
    // The record ID alone decides what goes. The item ID only fills in the message.
    if (m_lookup.Remove(a_recordID, m_ownedItemInstances)) return;
    Log::Warning("RemoveOwnedItemInstance(): Record ID '{0}' of Item ID '{1}' isn't owned.", a_recordID, a_itemID);
}

}  // namespace KelvoItemSystem
