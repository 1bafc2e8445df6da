/*
 * Declares a single entry point for holdings, purchases, balances, loot boxes and sales, built on
 * top of the catalogue it derives from. Many reads are inline: overloads taking an id or a
 * reference narrow it down to a typed item or class, and that overload asks the user record. Those
 * reads go through User(), so they throw on a system made without a record. Direct balance changes
 * save by default, and a_autoSave turns that off for a caller who wants to save later.
 */
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "items/Purchase.h"
#include "items/catalogue/ItemCatalogue.h"
#include "items/inventory/UserItemsData.h"
#include "items/storage/DataFactory.h"

namespace KelvoItemSystem {

/// The catalogue and the player's inventory, and every way to move something from one to the other. All of it is
/// synchronous. A paid purchase takes the price, grants, saves, calls back, and only then announces the spending.
///
/// An operation on a class of item takes `ItemClass::Of<T>()`.
class ItemSystem : public ItemCatalogue {
public:
    using CurrencyType = KelvoItemSystem::CurrencyType;
    using PurchaseItemRequestResult = KelvoItemSystem::PurchaseItemRequestResult;
    /// Class name, change, primary source, secondary source.
    using ConsumableItemDataChangedEvent = Callback<const std::string&, int, const std::string&, const std::string&>;
    using Price = std::optional<ItemCostData>;  ///< nothing is free

    static constexpr std::string_view USER_ITEM_DATAFILE_NAME = "item_data";

    /// Made on first use. When that throws, the next use tries again.
    static ItemSystem& Instance();
    /// One that is not for playing has the catalogue alone, and throws std::logic_error when asked about holdings.
    explicit ItemSystem(bool a_playing = true);
    static DateTime CurrentTime();

    // The saved record.
    UserItemsData* GetData() { return m_itemDataFactory.Data(); }
    // Requests no save itself, so call Save afterwards to keep the new data. Throws
    // std::logic_error when there is no record to put it in.
    void SetData(const UserItemsData& a_data) { User().SetNewData(a_data); }
    // Needs the static item data. The constructor can call this because its ItemCatalogue base is
    // already built when its own body runs.
    void InitialiseUserData() { User().Init(GetStaticItemData()); }
    void Save(bool a_dirty) { m_itemDataFactory.Save(a_dirty); }
    void DeleteLocalUserData();

    // Holdings.
    bool IsItemOwned(std::string_view a_id);
    // Goes by id, so it gets the catalogue lookup and the warnings of the string overload. The
    // typed overload below skips both and asks the record at once.
    bool IsItemOwned(const ItemReference& a_item) { return IsItemOwned(a_item.ItemID()); }
    bool IsItemOwned(const NonConsumableItem& a_item) { return User().DoesUserOwnItem(a_item); }
    bool IsSubItemOwnedByHost(std::string_view a_id, const IOwnedItemRecord& a_host);
    bool IsSubItemOwnedByHost(const NonConsumableSubItem& a_item, const IOwnedItemRecord& a_host) {
        return User().DoesHostItemOwnSubItem(a_item, a_host);
    }
    int GetAmountOfItemOwned(const BaseGameItem& a_item);
    int GetAmountConsumableOwned(std::string_view a_className);
    // Takes the class as given, whereas the string overload first makes sure that the name lies
    // below ConsumableItem.
    int GetAmountConsumableOwned(const ItemClass& a_class) { return User().GetItemQuantity(a_class); }
    int GetAmountNonConsumableOwned(std::string_view a_className, bool a_includeDuplicates);
    int GetAmountNonConsumableOwned(const ItemClass& a_class, bool a_includeDuplicates) {
        return User().GetNumItemOwned(a_class, a_includeDuplicates);
    }
    int GetAmountSubItemConsumableOwnedByHost(std::string_view a_className, const IOwnedItemRecord& a_host);
    int GetAmountSubItemConsumableOwnedByHost(const ItemClass& a_class, const IOwnedItemRecord& a_host) {
        return User().GetSubItemQuantityFromHost(a_class, a_host);
    }
    /// The named class must lie below the base.
    int GetAmountSubItemNonConsumableOwnedByHost(const ItemClass& a_base, std::string_view a_className,
                                                 const IOwnedItemRecord& a_host, bool a_includeDuplicates);
    // Has no base to check against: the string overload tests the name against its a_base and then
    // calls this one with the resolved class.
    int GetAmountSubItemNonConsumableOwnedByHost(const ItemClass& a_class, const IOwnedItemRecord& a_host,
                                                 bool a_includeDuplicates) {
        return User().GetNumSubItemOwnedByHost(a_class, a_host, a_includeDuplicates);
    }
    int GetItemStackQuantity(const OwnedItem& a_record);
    int GetConsumableItemValue(std::string_view a_id) const;
    static int GetConsumableItemValue(const BaseGameItem& a_item);
    std::vector<OwnedItem> GetOwnedItemRecords(const ItemClass& a_class) { return User().GetOwnedItemRecords(a_class); }
    // Test the result before use: no list and an empty list are different values here.
    std::optional<std::vector<OwnedItem>> GetOwnedItemRecordsForItemID(const ItemClass& a_class,
                                                                       std::string_view a_id) {
        return User().GetOwnedItemRecordsForItemID(a_class, a_id);
    }
    // Searches by item id, while the next method searches by record id, which stands for one owned
    // instance. Both parameters are plain text named a_id, so the compiler will not notice a
    // mix-up. An OwnedItem can be null, so test the result.
    OwnedItem GetOwnedItemRecordForItemID(const ItemClass& a_class, std::string_view a_id) {
        return User().GetOwnedItemRecordForItemID(a_class, a_id);
    }
    OwnedItem GetOwnedItemRecordForRecordID(const ItemClass& a_class, std::string_view a_id) {
        return User().GetOwnedItemRecordWithRecordID(a_class, a_id);
    }
    void RemoveItemFromUserInventory(const IOwnedItemRecord& a_record, bool a_autoSave = true);

    // Buying. Affordability goes by the normal price of one unit.
    bool CanAffordCostData(const ItemCostData& a_price);
    bool CanAffordItem(const BaseGameItem& a_item, int a_priceIndex = 0);
    void PurchaseItem(std::string_view a_id, const PurchaseCallback& a_done = {}, const ItemOrder& a_order = {});
    void PurchaseItem(const ItemReference& a_item, const PurchaseCallback& a_done = {}, const ItemOrder& a_order = {}) {
        PurchaseItem(a_item.ItemID(), a_done, a_order);
    }
    void PurchaseItem(const BaseItem* a_item, const PurchaseCallback& a_done = {}, const ItemOrder& a_order = {});
    /// Pays, and grants nothing.
    void PurchaseCostData(const Price& a_price, const PurchaseCallback& a_done = {}, const Payment& a_payment = {});
    // The caller states the price, since a class is bought here rather than a particular catalogue
    // item.
    void PurchaseConsumable(const ItemClass& a_class, const Price& a_price, const PurchaseCallback& a_done = {},
                            const Payment& a_payment = {});
    void PurchaseConsumableForHostItem(const ItemClass& a_class, const OwnedItem& a_host, const Price& a_price,
                                       const PurchaseCallback& a_done = {}, const Payment& a_payment = {});
    void PurchaseSubItemForHostItem(const BaseSubItem* a_item, const OwnedItem& a_host,
                                    const PurchaseCallback& a_done = {}, const ItemOrder& a_order = {});
    // Names the host by class instead of by record. The order is taken by value, so changes made
    // to it inside do not reach the caller's copy.
    void PurchaseSubItemForTargetHost(const BaseSubItem& a_item, const ItemClass& a_hostItemType,
                                      const PurchaseCallback& a_done = {}, ItemOrder a_order = {});

    // Balances. Only a class marked IDirectlyInteractableConsumable can be changed without a purchase.
    void RegisterConsumableItemDataChangeCallback(const ItemClass& a_class, ConsumableItemDataChangedEvent a_callback);
    void UnregisterConsumableItemDataChangeCallback(const ItemClass& a_class,
                                                    const ConsumableItemDataChangedEvent& a_callback);
    void IncreaseAmountOfItem(const ItemClass& a_class, int a_amount, const ChangeSource& a_source = {},
                              bool a_autoSave = true);
    void ReduceAmountOfItem(const ItemClass& a_class, int a_amount, bool a_capAtZero, const ChangeSource& a_source = {},
                            bool a_autoSave = true);
    // Takes no ChangeSource because setting an amount runs no change callbacks, unlike the two
    // calls above.
    void SetAmountOfItem(const ItemClass& a_class, int a_amount, bool a_autoSave = true);
    void IncreaseAmountOfSubItemInHost(const ItemClass& a_class, int a_amount, const IOwnedItemRecord& a_host,
                                       bool a_autoSave = true);
    void ReduceAmountOfSubItemInHost(const ItemClass& a_class, int a_amount, const IOwnedItemRecord& a_host,
                                     bool a_capAtZero, bool a_autoSave = true);
    void SetAmountOfSubItemInHost(const ItemClass& a_class, int a_amount, const IOwnedItemRecord& a_host,
                                  bool a_autoSave = true);

    // Loot boxes. A purchase adds one box, whatever its quantity.
    void PurchaseLootBox(const LootBox* a_box, const LootBoxPurchaseCallback& a_done = {}, LootBoxTimer a_timer = {},
                         const ItemOrder& a_order = {});
    // Whatever GetLootBox gives for an unknown id is left to the pointer overload. The reference
    // overload below ends there too, by way of this one, so purchase behaviour has one place to
    // change.
    void PurchaseLootBox(std::string_view a_id, const LootBoxPurchaseCallback& a_done = {}, LootBoxTimer a_timer = {},
                         const ItemOrder& a_order = {}) {
        PurchaseLootBox(GetLootBox(a_id), a_done, a_timer, a_order);
    }
    void PurchaseLootBox(const LootBoxReference& a_box, const LootBoxPurchaseCallback& a_done = {},
                         LootBoxTimer a_timer = {}, const ItemOrder& a_order = {}) {
        PurchaseLootBox(a_box.LootBoxID(), a_done, a_timer, a_order);
    }
    std::vector<OwnedLootBox> GetAllOwnedLootBoxRecords() { return User().GetAllOwnedLootBoxRecords(); }
    std::optional<std::vector<OwnedLootBox>> GetOwnedLootBoxRecordsForBoxID(std::string_view a_id) {
        return User().GetOwnedLootBoxRecordsForBoxID(a_id);
    }
    OwnedLootBox GetOwnedLootBoxRecordForRecordID(std::string_view a_id) {
        return User().GetOwnedLootBoxRecordForRecordID(a_id);
    }
    void UnlockLootBox(const IOwnedLootBoxRecord& a_record, bool a_autoSave = true);
    void TryToSkipLootBoxUnlockTimer(const OwnedLootBox& a_record, const Callback<bool>& a_done);
    bool IsLootBoxReadyToOpen(const IOwnedLootBoxRecord& a_record) const;
    // Static because the record works out its own remaining time, so neither an instance nor user
    // data is needed.
    static TimeSpan GetLootBoxUnlockTimeRemaining(const IOwnedLootBoxRecord& a_record) {
        return a_record.UnlockTimeSpanRemaining();
    }
    /// Every prize that was rolled, including those whose grant was refused.
    std::optional<LootBox::Prizes> OpenLootBox(const IOwnedLootBoxRecord& a_record);
    void PurchaseLootBoxPrizeItemDataFromLootBox(const LootBoxPrizeItemData& a_prize, const LootBox& a_box);

    // Sales.
    std::shared_ptr<UserTPSGroupData> GetTPSGroupUserData(std::string_view a_groupID, int a_count,
                                                          std::optional<int> a_maxPriorityItems = std::nullopt,
                                                          const OfferRules& a_rules = {},
                                                          bool a_forceFetchNewItems = false);
    // Empty only when the group id is unknown; otherwise it holds what the group's ReplaceItem
    // returned. The group receives a_record as a mutable reference and may alter it.
    std::optional<ItemReferenceData> ReplaceTPSItemInGroup(std::string_view a_groupID, UserTPSGroupData& a_record,
                                                           const ItemReferenceData& a_item,
                                                           const OfferRules& a_rules = {});

private:
    using Grant = std::function<void()>;
    using BundlePath = std::vector<const BaseItem*>;  ///< the items whose bundles are being granted, outermost first

    UserItemsData& User();
    void SaveIf(bool a_autoSave);

    PurchaseItemRequestResult ValidateBaseItemPurchaseRequest(const BaseGameItem* a_item, int a_priceIndex,
                                                              const OwnedItem& a_host);
    bool CheckHostIsOwned(const OwnedItem& a_host);
    bool CheckPredicates(const BaseGameItem& a_item);
    bool IsUniqueAndOwned(const BaseGameItem& a_item, const OwnedItem& a_host);
    // The grant arrives as a function so that it can wait until the price has been taken, and so
    // that purchases granting different things can share one payment path.
    void TryToPurchaseItem(const BaseGameItem* a_item, const OwnedItem& a_host, const ItemOrder& a_order,
                           const Grant& a_grant, const PurchaseCallback& a_done);
    void TryToPurchaseItemCostData(const ItemCostData& a_price, const Payment& a_payment, const Grant& a_grant,
                                   const PurchaseCallback& a_done);
    // The path is empty for a direct grant and grows as bundles nest: while the contents of bundle
    // B inside bundle A are granted, it holds A, then B. It is passed by value, so sibling items
    // do not see each other's entries.
    void AddItemToInventory(const BaseItem& a_item, int a_quantity, const std::string& a_source,
                            BundlePath a_path = {});
    void CheckToActionBundledItems(const BaseItem& a_item, int a_quantity, BundlePath a_path);
    void AddSubItemToHostItemInventory(const BaseSubItem& a_item, const IOwnedItemRecord& a_host, int a_quantity);
    void OnConsumableItemCurrencyChanged(const std::string& a_className, int a_delta,
                                         const ChangeSource& a_source) const;

    // The shared pointer keeps the box's data alive for the caller even if the inventory drops it
    // in the meantime.
    std::shared_ptr<UserLootBoxInstanceData> FindOwnedLootBox(const IOwnedLootBoxRecord& a_record);
    const LootBox* FindBoxOf(const IOwnedLootBoxRecord& a_record) const;
    // Null, with a warning, when the id is unknown; a_operation serves only to put the caller's
    // name into that warning. The group is borrowed, so the caller must not delete it.
    const TPS_Group* FindGroup(std::string_view a_groupID, std::string_view a_operation) const;

    // Stays default-constructed when the system is not for playing; GetData() then gives null,
    // which is what User() tests for.
    DataFactory<UserItemsData> m_itemDataFactory;
    // Keyed by the full class name. Each list keeps the order of registration, which is also the
    // calling order, and stays in the table after its last callback is removed.
    Table<std::vector<ConsumableItemDataChangedEvent>> m_consumableItemDataChangeCallbacks;
};

}  // namespace KelvoItemSystem
