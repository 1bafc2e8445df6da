#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/inventory/UserLootBoxInstanceData.h"
#include "items/inventory/UserNonConsumableItemsData.h"
#include "items/model/Items.h"
#include "items/sales/UserTPSGroupData.h"

namespace KelvoItemSystem {

class LootBox;
class StaticItemData;

/// The player's inventory: balances, owned items and loot boxes. Asking about a class that was never held adds an empty
/// entry for it. An operation on a host that is not owned warns, changes nothing and answers 0.
class UserItemsData {
public:
    static void Describe(Fields<UserItemsData>& a_fields);

    /// Runs after every load. The starting balances are applied once in a record's life.
    void Init(const StaticItemData& a_staticData);
    /// Takes over all but the loot boxes.
    void SetNewData(const UserItemsData& a_other);

    // Balances.
    UserConsumableItemsData& GetUserComsumableItemsData(const ItemClass& a_class);
    /// Null when the definition's m_itemType is not a registered class.
    UserConsumableItemsData* GetUserComsumableItemsData(const ConsumableItem& a_item);
    void AddConsumableItemAsCurrency(const ConsumableItem& a_item, int a_quantity);
    void AddConsumableQuantity(const ItemClass& a_class, int a_quantity);
    void SpendNumberOfItem(const ItemClass& a_class, std::int64_t a_amount, bool a_capAtZero);
    void SetNumberOfItem(const ItemClass& a_class, int a_amount);
    int GetItemQuantity(const ItemClass& a_class);
    /// Fails for a class that has no balance entry, even at a total of 0.
    bool TryToPurchaseItemWithConsumableItemCurrency(const ItemCostData& a_price, int a_quantity, bool a_discounted);

    // Balances inside a host.
    UserConsumableSubItemsData* GetUserComsumableSubItemsDataFromHost(const IOwnedItemRecord& a_host,
                                                                      const std::string& a_className);
    void AddConsumableSubItemToHostItem(const ConsumableSubItem& a_item, const IOwnedItemRecord& a_host,
                                        int a_quantity);
    void AddConsumableQuantityToHostItem(const ItemClass& a_class, const IOwnedItemRecord& a_host, int a_quantity);
    void SpendNumberOfSubItemInHost(const ItemClass& a_class, const IOwnedItemRecord& a_host, std::int64_t a_amount,
                                    bool a_capAtZero);
    void SetNumberOfSubItemInHost(const ItemClass& a_class, const IOwnedItemRecord& a_host, int a_amount);
    int GetSubItemQuantityFromHost(const ItemClass& a_class, const IOwnedItemRecord& a_host);

    // Owned items.
    UserNonConsumableItemsData& GetUserNonComsumableItemsData(const std::string& a_className) {
        return m_userItemData.GetOrAdd(a_className);
    }
    UserNonConsumableItemsData& GetUserNonConsumableItemsData(const NonConsumableItem& a_item) {
        return GetUserNonComsumableItemsData(a_item.ItemType());
    }
    void AddOwnedInstanceOfItem(const NonConsumableItem& a_item, int a_quantity);
    void RemoveOwnedInstanceOfItem(const IOwnedItemRecord& a_record);
    bool DoesUserOwnItem(const NonConsumableItem& a_item);
    bool IsOwned(const IOwnedItemRecord& a_record) { return bool(FindInstance(a_record)); }
    int GetNumItemOwned(const ItemClass& a_class, bool a_includeDuplicates);
    std::vector<OwnedItem> GetOwnedItemRecords(const ItemClass& a_class);
    std::optional<std::vector<OwnedItem>> GetOwnedItemRecordsForItemID(const ItemClass& a_class, std::string_view a_id);
    OwnedItem GetOwnedItemRecordForItemID(const ItemClass& a_class, std::string_view a_itemID);
    OwnedItem GetOwnedItemRecordWithRecordID(const ItemClass& a_class, std::string_view a_recordID);

    // Sub-items that a host owns.
    UserNonConsumableSubItemsData* GetUserNonComsumableSubItemsDataFromHost(const IOwnedItemRecord& a_host,
                                                                            const std::string& a_className);
    bool DoesHostItemOwnSubItem(const NonConsumableSubItem& a_item, const IOwnedItemRecord& a_host);
    void AddOwnedInstanceOfSubItemToHostItem(const NonConsumableSubItem& a_item, const IOwnedItemRecord& a_host);
    int GetNumSubItemOwnedByHost(const ItemClass& a_class, const IOwnedItemRecord& a_host, bool a_includeDuplicates);

    // Loot boxes.
    OwnedLootBox AddOwnedInstanceOfLootBox(const LootBox& a_box, float a_unlockOffsetSeconds, bool a_unlock);
    void RemoveOwnedInstanceOfLootBox(const IOwnedLootBoxRecord& a_record);
    std::vector<OwnedLootBox> GetAllOwnedLootBoxRecords() const {
        return {m_userLootboxData.begin(), m_userLootboxData.end()};
    }
    std::optional<std::vector<OwnedLootBox>> GetOwnedLootBoxRecordsForBoxID(std::string_view a_boxID) const {
        return m_lootBoxLookup.AllOf<OwnedLootBox>(a_boxID);
    }
    OwnedLootBox GetOwnedLootBoxRecordForRecordID(std::string_view a_id) const { return m_lootBoxLookup.Find(a_id); }
    std::shared_ptr<UserLootBoxInstanceData> GetLootBoxInstanceDataWithRecordID(std::string_view a_id) const {
        return m_lootBoxLookup.Find(a_id);
    }

    /// What a sale group offers this player. It is not saved.
    std::shared_ptr<UserTPSGroupData> GetUserTPSGroupData(const std::string& a_groupID);

private:
    UserNonConsumableItemsData::Instance FindInstance(const IOwnedItemRecord& a_record);
    UserNonConsumableItemsData::Instance FindHost(const IOwnedItemRecord& a_host, std::string_view a_operation);

    // A game has a handful of item classes, so these two are searched rather than indexed.
    RecordList<UserConsumableItemsData> m_userCurrencyData;
    RecordList<UserNonConsumableItemsData> m_userItemData;
    RecordList<UserLootBoxInstanceData> m_userLootboxData;
    bool m_hasRunItemInitialisation = false;

    InstanceLookup<UserLootBoxInstanceData> m_lootBoxLookup;
    std::map<std::string, std::shared_ptr<UserTPSGroupData>, std::less<>> m_saleRecords;
};

}  // namespace KelvoItemSystem
