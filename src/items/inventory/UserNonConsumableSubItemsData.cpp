/*
 * Removes a sub-item from its host's list, but only when the caller names both the instance and
 * the item it belongs to.
 */
#include "items/inventory/UserNonConsumableSubItemsData.h"

#include "engine/core/Log.h"

namespace KelvoItemSystem {

void UserNonConsumableSubItemsData::RemoveOwnedItemInstance(std::string_view a_itemID, std::string_view a_instanceID) {
    const auto instance = m_lookup.Find(a_instanceID);
    // An instance "r1" of item "hat" stays if the caller asks for "r1" of "coat".
    if (instance && instance->ItemID() == a_itemID) {
        m_lookup.Remove(a_instanceID, m_ownedItemInstances);
    } else {
        Log::Warning("RemoveOwnedItemInstance(): Item Instance ID '{0}' of Defined Item ID '{1}' isn't owned.",
                     a_instanceID, a_itemID);
    }
}

}  // namespace KelvoItemSystem
