/*
 * Holds the owned items of a class and finds them by record or by item definition. Several records
 * can share an item ID, while the record ID picks out one of them. Each item in turn keeps its own
 * sub-items, grouped by class name.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "items/inventory/OwnedRecords.h"
#include "items/inventory/UserConsumableItemsData.h"
#include "items/inventory/UserNonConsumableSubItemsData.h"

namespace KelvoItemSystem {

/// One owned item, with the sub-items that it hosts.
class UserNonConsumableItemInstanceData : public IOwnedItemRecord {
public:
    UserNonConsumableItemInstanceData() = default;
    // Leaves m_itemType empty, so Init() has to follow before ItemType() is of use.
    UserNonConsumableItemInstanceData(std::string a_recordID, std::string a_itemID)
        : m_recordID(std::move(a_recordID)), m_itemID(std::move(a_itemID)), m_purchaseTimestamp(Timestamp::Now()) {}
    static void Describe(Fields<UserNonConsumableItemInstanceData>& a_fields);
    // Needed after loading as well as after construction, because Describe() leaves the type out
    // of the saved fields.
    void Init(const std::string& a_className) { m_itemType = a_className; }

    const std::string& RecordID() const override { return m_recordID; }
    const std::string& ItemID() const override { return m_itemID; }
    DateTime DatePurchased() const override { return Timestamp::Decode(m_purchaseTimestamp); }
    const std::string& ItemType() const override { return m_itemType; }
    // The item ID under the name that loot box and sub-item records also use.
    const std::string& DefinitionID() const { return m_itemID; }

    // Not const, because asking for a class that has no list yet adds one.
    UserConsumableSubItemsData& GetUserConsumableSubItemData(const std::string& a_className) {
        return m_subItemCurrencyData.GetOrAdd(a_className);
    }
    UserNonConsumableSubItemsData& GetUserNonConsumableSubItemData(const std::string& a_className) {
        return m_subItemItemData.GetOrAdd(a_className);
    }

private:
    std::string m_recordID;
    std::string m_itemID;
    std::int64_t m_purchaseTimestamp = 0;
    RecordList<UserConsumableSubItemsData> m_subItemCurrencyData;
    RecordList<UserNonConsumableSubItemsData> m_subItemItemData;
    std::string m_itemType;  ///< not saved
};

/// The owned items of one class.
class UserNonConsumableItemsData : public OwnedInstances<UserNonConsumableItemInstanceData> {
public:
    using Instance = std::shared_ptr<UserNonConsumableItemInstanceData>;
    using OwnedInstances::OwnedInstances;

    Instance GetOwnedItemInstanceDataForItemID(std::string_view a_itemID) const { return m_lookup.FirstOf(a_itemID); }
    Instance GetOwnedItemInstanceDataForRecordID(std::string_view a_id) const { return m_lookup.Find(a_id); }
    Instance GetItemInstanceDataForItemRecord(const IOwnedItemRecord& a_record) const {
        return m_lookup.Find(a_record.RecordID());
    }
    // Builds a new vector, so a caller may change it without touching the owned list. The
    // instances themselves are shared.
    std::vector<OwnedItem> GetOwnedItemRecords() const {
        return {m_ownedItemInstances.begin(), m_ownedItemInstances.end()};
    }
    // The result is optional, so test it before iterating.
    std::optional<std::vector<OwnedItem>> GetOwnedItemRecordsForItemID(std::string_view a_itemID) const {
        return m_lookup.AllOf<OwnedItem>(a_itemID);
    }
    void RemoveOwnedItemInstance(std::string_view a_itemID, std::string_view a_recordID);
};

}  // namespace KelvoItemSystem
