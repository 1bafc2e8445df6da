/*
 * Holds the sub-items that belong to a single host item. The host creates one such list per class
 * and saves it among its own fields, so sub-items have no entry in the general inventory.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "items/inventory/OwnedInstances.h"
#include "items/inventory/Timestamp.h"

namespace KelvoItemSystem {

// Answers to two pairs of names for the same values: ID() and RecordID() give the instance,
// ItemID() and DefinitionID() the catalogue item.
class UserNonConsumableSubItemInstanceData {
public:
    UserNonConsumableSubItemInstanceData() = default;
    UserNonConsumableSubItemInstanceData(std::string a_id, std::string a_itemID)
        : m_id(std::move(a_id)), m_itemID(std::move(a_itemID)), m_purchaseTimestamp(Timestamp::Now()) {}
    static void Describe(Fields<UserNonConsumableSubItemInstanceData>& a_fields) {
        a_fields.FIELD(m_id).FIELD(m_itemID).FIELD(m_purchaseTimestamp);
    }

    const std::string& ID() const { return m_id; }
    const std::string& ItemID() const { return m_itemID; }
    DateTime DatePurchased() const { return Timestamp::Decode(m_purchaseTimestamp); }

    const std::string& RecordID() const { return m_id; }
    const std::string& DefinitionID() const { return m_itemID; }

private:
    std::string m_id;
    std::string m_itemID;
    std::int64_t m_purchaseTimestamp = 0;
};

/// The sub-items of one class that a host instance owns.
class UserNonConsumableSubItemsData : public OwnedInstances<UserNonConsumableSubItemInstanceData> {
public:
    using OwnedInstances::OwnedInstances;

    void RemoveOwnedItemInstance(std::string_view a_itemID, std::string_view a_instanceID);
    // Returns a copy of the list, so a caller can remove instances while looping over the result.
    std::vector<std::shared_ptr<UserNonConsumableSubItemInstanceData>> GetOwnedItemInstancesList() const {
        return m_ownedItemInstances;
    }
};

}  // namespace KelvoItemSystem
