/*
 * Keeps a player's inventory in three saved lists: balances and owned items, both searched by
 * class name, and loot boxes, indexed by identifier. Requests by class go to an entry that is
 * found or made on demand. Requests about a host first turn the caller's record into the held
 * instance, then reach the balances or sub-items inside it; a null from that step is passed along
 * and ends as no change or an answer of 0. Init must follow a load, since it rebuilds the box
 * index that finds, removals and new identifiers depend on.
 */
#include "items/inventory/UserItemsData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "items/catalogue/StaticItemData.h"
#include "items/loot/LootBox.h"

namespace KelvoItemSystem {

namespace {

// A null balance, as from a host that is not owned, is ignored. Spending 50 from 30 leaves -20, or
// 0 with a_capAtZero.
void Spend(UserConsumableItemsData* a_balance, std::int64_t a_amount, bool a_capAtZero) {
    if (a_balance) a_balance->Add(-a_amount, a_capAtZero);
}

// Widened before multiplying: 100,000 units of value 50,000 make 5,000,000,000, which overflows 32
// bits but here stops at 2,147,483,647 in Add.
void AddUnits(UserConsumableItemsData* a_balance, const IConsumableItem& a_item, int a_quantity) {
    if (a_balance) a_balance->Add(std::int64_t{a_quantity} * a_item.Value(), a_item.ClampMinZero());
}

const ItemClass* ClassOf(const BaseGameItem& a_item) {
    const ItemClass* itemClass = ItemClass::Find(a_item.ItemType());
    if (!itemClass) Log::Error("Item '{0}' is of the unknown class '{1}'", a_item.ID(), a_item.ItemType());
    return itemClass;
}

// Callers test this before fetching a balance, so a class of the wrong kind answers 0 without
// gaining an empty entry.
template <class Consumable>
bool CheckHasQuantity(const ItemClass& a_class) {
    const bool consumable = a_class.IsSubclassOf(ItemClass::Of<Consumable>());
    if (!consumable) Log::Warning("GetItemQuantity() called on NonComsumable item type!");
    return consumable;
}

}  // namespace

void UserItemsData::Describe(Fields<UserItemsData>& a_fields) {
    // The loot box look-up and the sale records are left out: Init derives the first from
    // m_userLootboxData, and the second are made on request.
    a_fields.FIELD(m_userCurrencyData).FIELD(m_userItemData).FIELD(m_userLootboxData).FIELD(m_hasRunItemInitialisation);
}

void UserItemsData::Init(const StaticItemData& a_staticData) {
    // The flag is saved with the balances. Without it, each load would put spent or earned amounts
    // back to their starting values.
    if (!m_hasRunItemInitialisation) {
        // Drops entries that earlier queries may have added, so only authored classes have a
        // balance at the start.
        m_userCurrencyData.clear();
        for (const auto& currency : a_staticData.ConsumableItemDatasList()) {
            m_userCurrencyData.GetOrAdd(currency.TypeName()).Set(currency.StartingUserQuantity());
        }
        m_hasRunItemInitialisation = true;
    }
    for (const auto& owned : m_userItemData) owned->Init();
    // Also forgets box IDs whose last instance was removed; asking for their records then gives
    // nothing instead of an empty list.
    m_lootBoxLookup.Rebuild(m_userLootboxData);
}

// The lists hold shared pointers, so this copies the pointers and not the records. Afterwards a
// balance changed through either object shows in both, while a class entry added later appears
// only in the list it was added to.
void UserItemsData::SetNewData(const UserItemsData& a_other) {
    m_userCurrencyData = a_other.m_userCurrencyData;
    m_userItemData = a_other.m_userItemData;
    // Travels with the balances, so that a following Init does not replace them with starting
    // values when the source was already initialised.
    m_hasRunItemInitialisation = a_other.m_hasRunItemInitialisation;
}

// The reference is to a separately allocated record, so it survives growth of the list. It should
// not be kept across Init or SetNewData, which can release the record.
UserConsumableItemsData& UserItemsData::GetUserComsumableItemsData(const ItemClass& a_class) {
    return m_userCurrencyData.GetOrAdd(a_class.FullName());
}

// Resolves the class before touching the list, so an unregistered class name is logged and adds no
// entry.
UserConsumableItemsData* UserItemsData::GetUserComsumableItemsData(const ConsumableItem& a_item) {
    const ItemClass* itemClass = ClassOf(a_item);
    return itemClass ? &GetUserComsumableItemsData(*itemClass) : nullptr;
}

void UserItemsData::AddConsumableItemAsCurrency(const ConsumableItem& a_item, int a_quantity) {
    AddUnits(GetUserComsumableItemsData(a_item), a_item, a_quantity);
}

// Adds the plain number, without an item's Value or its floor at zero, so a negative quantity can
// take the balance below zero.
void UserItemsData::AddConsumableQuantity(const ItemClass& a_class, int a_quantity) {
    GetUserComsumableItemsData(a_class).Add(a_quantity);
}

void UserItemsData::SpendNumberOfItem(const ItemClass& a_class, std::int64_t a_amount, bool a_capAtZero) {
    Spend(&GetUserComsumableItemsData(a_class), a_amount, a_capAtZero);
}

void UserItemsData::SetNumberOfItem(const ItemClass& a_class, int a_amount) {
    GetUserComsumableItemsData(a_class).Set(a_amount);
}

int UserItemsData::GetItemQuantity(const ItemClass& a_class) {
    return CheckHasQuantity<ConsumableItem>(a_class) ? GetUserComsumableItemsData(a_class).Quantity() : 0;
}

bool UserItemsData::TryToPurchaseItemWithConsumableItemCurrency(const ItemCostData& a_price, int a_quantity,
                                                                bool a_discounted) {
    if (!a_price.IsItemCurrency()) {
        Log::Warning(
            "TryToPurchaseItemWithSoftCurrency() : Tried to purchase an item of currency type '{0}' with soft currency",
            a_price.CurrencyType());
        return false;
    }
    const std::int64_t total = std::int64_t{a_quantity} * a_price.GetConsumableItemCost(a_discounted);
    // Searches instead of using GetOrAdd, so a refused purchase leaves the list as it was.
    const auto balance =
        std::ranges::find(m_userCurrencyData, a_price.ItemCurrencyType(), &UserConsumableItemsData::ItemTypeName);
    // A negative total is refused because Add(-total) would pay the player. Three at 40 need 120:
    // a balance of 100 fails unchanged, and one of exactly 120 succeeds and leaves 0.
    if (total < 0 || balance == m_userCurrencyData.end() || (*balance)->Quantity() < total) return false;
    (*balance)->Add(-total);
    return true;
}

// The caller's record serves only as a key; the result is the instance that the inventory itself
// holds and can change.
UserNonConsumableItemsData::Instance UserItemsData::FindInstance(const IOwnedItemRecord& a_record) {
    return GetUserNonComsumableItemsData(a_record.ItemType()).GetItemInstanceDataForItemRecord(a_record);
}

// a_operation is the name of the calling method, used only to say in the warning which request
// failed.
UserNonConsumableItemsData::Instance UserItemsData::FindHost(const IOwnedItemRecord& a_host,
                                                             std::string_view a_operation) {
    auto instance = FindInstance(a_host);
    if (!instance) {
        Log::Warning("{0}() - No owned item instance data record {1} found in host item ID {2}", a_operation,
                     a_host.RecordID(), a_host.ItemID());
    }
    return instance;
}

UserConsumableSubItemsData* UserItemsData::GetUserComsumableSubItemsDataFromHost(const IOwnedItemRecord& a_host,
                                                                                 const std::string& a_className) {
    const auto host = FindHost(a_host, "GetUserComsumableSubItemsDataFromHost");
    // The local shared pointer ends with this call, so the result relies on the inventory still
    // holding the host. Use it before anything removes that item.
    return host ? &host->GetUserConsumableSubItemData(a_className) : nullptr;
}

void UserItemsData::AddConsumableSubItemToHostItem(const ConsumableSubItem& a_item, const IOwnedItemRecord& a_host,
                                                   int a_quantity) {
    // ClassOf serves as a check here: an unregistered class is logged, and the host is neither
    // searched nor given an entry.
    if (ClassOf(a_item)) AddUnits(GetUserComsumableSubItemsDataFromHost(a_host, a_item.ItemType()), a_item, a_quantity);
}

void UserItemsData::AddConsumableQuantityToHostItem(const ItemClass& a_class, const IOwnedItemRecord& a_host,
                                                    int a_quantity) {
    if (auto* balance = GetUserComsumableSubItemsDataFromHost(a_host, a_class.FullName())) balance->Add(a_quantity);
}

void UserItemsData::SpendNumberOfSubItemInHost(const ItemClass& a_class, const IOwnedItemRecord& a_host,
                                               std::int64_t a_amount, bool a_capAtZero) {
    // Spend accepts the null of a missing host, so no test is needed here.
    Spend(GetUserComsumableSubItemsDataFromHost(a_host, a_class.FullName()), a_amount, a_capAtZero);
}

void UserItemsData::SetNumberOfSubItemInHost(const ItemClass& a_class, const IOwnedItemRecord& a_host, int a_amount) {
    if (auto* balance = GetUserComsumableSubItemsDataFromHost(a_host, a_class.FullName())) balance->Set(a_amount);
}

int UserItemsData::GetSubItemQuantityFromHost(const ItemClass& a_class, const IOwnedItemRecord& a_host) {
    if (!CheckHasQuantity<ConsumableSubItem>(a_class)) return 0;
    const auto* balance = GetUserComsumableSubItemsDataFromHost(a_host, a_class.FullName());
    return balance ? balance->Quantity() : 0;
}

void UserItemsData::AddOwnedInstanceOfItem(const NonConsumableItem& a_item, int a_quantity) {
    using enum NonConsumableItemOwnershipBehaviour;
    UserNonConsumableItemsData& owned = GetUserNonConsumableItemsData(a_item);
    // Zero and negative quantities count as 1.
    const int quantity = std::max(a_quantity, 1);
    // Looked up before anything is added, since two of the cases below depend on whether the item
    // was already owned.
    auto first = owned.GetOwnedItemInstanceDataForItemID(a_item.ID());
    switch (a_item.OwnershipBehaviour()) {
        case OnlyOneOfEach:
            if (first) return Log::Warning("AddOwnedInstanceOfItem(): Item '{0}' is already owned!", a_item.ID());
            owned.AddNewItemInstance(a_item);
            // A request for 5 still adds one instance; the warning reports the other four as not
            // added.
            if (quantity == 1) return;
            return Log::Warning(
                "AddOwnedInstanceOfItem() Quantity greater than 1 was provided for a NonConsumable item type set to an "
                "OwnershipBehaviour of 'OnlyOneOfEach'. Only one added to users inventory.");
        case MultipleOfEach:
            for (int i = 0; i < quantity; ++i) owned.AddNewItemInstance(a_item);
            return;
        case StackableSingleInstances:
            // The stack size is a sub-item balance inside one instance: adding 3 and later 2 keeps
            // that instance and raises its stack by 5. The instance must be in the inventory
            // first, because the next call finds it again through its class name and record.
            if (!first) first = owned.AddNewItemInstance(a_item);
            return AddConsumableQuantityToHostItem(ItemClass::Of<StackableInstanceSubItem>(), *first, quantity);
    }
}

void UserItemsData::RemoveOwnedInstanceOfItem(const IOwnedItemRecord& a_record) {
    GetUserNonComsumableItemsData(a_record.ItemType()).RemoveOwnedItemInstance(a_record.ItemID(), a_record.RecordID());
}

bool UserItemsData::DoesUserOwnItem(const NonConsumableItem& a_item) {
    return GetUserNonConsumableItemsData(a_item).DoesUserOwnAnInstanceOfItem(a_item);
}

int UserItemsData::GetNumItemOwned(const ItemClass& a_class, bool a_includeDuplicates) {
    // With two instances of one item and one of another, the answer is 3 with duplicates and 2
    // without.
    return GetUserNonComsumableItemsData(a_class.FullName()).Count(a_includeDuplicates);
}

std::vector<OwnedItem> UserItemsData::GetOwnedItemRecords(const ItemClass& a_class) {
    return GetUserNonComsumableItemsData(a_class.FullName()).GetOwnedItemRecords();
}

std::optional<std::vector<OwnedItem>> UserItemsData::GetOwnedItemRecordsForItemID(const ItemClass& a_class,
                                                                                  std::string_view a_id) {
    return GetUserNonComsumableItemsData(a_class.FullName()).GetOwnedItemRecordsForItemID(a_id);
}

OwnedItem UserItemsData::GetOwnedItemRecordForItemID(const ItemClass& a_class, std::string_view a_itemID) {
    return GetUserNonComsumableItemsData(a_class.FullName()).GetOwnedItemInstanceDataForItemID(a_itemID);
}

OwnedItem UserItemsData::GetOwnedItemRecordWithRecordID(const ItemClass& a_class, std::string_view a_recordID) {
    return GetUserNonComsumableItemsData(a_class.FullName()).GetOwnedItemInstanceDataForRecordID(a_recordID);
}

UserNonConsumableSubItemsData* UserItemsData::GetUserNonComsumableSubItemsDataFromHost(const IOwnedItemRecord& a_host,
                                                                                       const std::string& a_className) {
    const auto host = FindHost(a_host, "GetUserNonComsumableSubItemsDataFromHost");
    return host ? &host->GetUserNonConsumableSubItemData(a_className) : nullptr;
}

bool UserItemsData::DoesHostItemOwnSubItem(const NonConsumableSubItem& a_item, const IOwnedItemRecord& a_host) {
    const auto* owned = GetUserNonComsumableSubItemsDataFromHost(a_host, a_item.ItemType());
    // A missing host gives false, the same answer as a host without the sub-item.
    return owned && owned->DoesUserOwnAnInstanceOfItem(a_item);
}

void UserItemsData::AddOwnedInstanceOfSubItemToHostItem(const NonConsumableSubItem& a_item,
                                                        const IOwnedItemRecord& a_host) {
    auto* owned = GetUserNonComsumableSubItemsDataFromHost(a_host, a_item.ItemType());
    if (!owned) return Log::Warning("itemData is null or itemData.m_ownedItems is null");
    // Every behaviour other than MultipleOfEach allows one instance per host. The test looks only
    // inside this host, so another host may own the same sub-item.
    if (a_item.OwnershipBehaviour() != NonConsumableSubItemOwnershipBehaviour::MultipleOfEach &&
        owned->DoesUserOwnAnInstanceOfItem(a_item)) {
        return Log::Warning("AddOwnedInstanceOfSubItemToHostItem(): Item '{0}' is already owned!", a_item.ID());
    }
    owned->AddNewItemInstance(a_item);
}

int UserItemsData::GetNumSubItemOwnedByHost(const ItemClass& a_class, const IOwnedItemRecord& a_host,
                                            bool a_includeDuplicates) {
    const auto* owned = GetUserNonComsumableSubItemsDataFromHost(a_host, a_class.FullName());
    return owned ? owned->Count(a_includeDuplicates) : 0;
}

OwnedLootBox UserItemsData::AddOwnedInstanceOfLootBox(const LootBox& a_box, float a_unlockOffsetSeconds,
                                                      bool a_unlock) {
    // The offset is in seconds and may shorten the wait: 3600 with an offset of -600 gives 3000.
    // The new identifier is checked against the look-up, which must therefore already contain the
    // loaded boxes.
    auto instance = std::make_shared<UserLootBoxInstanceData>(
        NewRecordID(m_lootBoxLookup), a_box.ID(), a_box.UnlockDurationSeconds() + a_unlockOffsetSeconds, a_unlock);
    m_userLootboxData.push_back(instance);
    // The list is what gets saved and the look-up is what finds use, so a new box has to go into
    // both.
    m_lootBoxLookup.Add(instance);
    return instance;
}

void UserItemsData::RemoveOwnedInstanceOfLootBox(const IOwnedLootBoxRecord& a_record) {
    // Only the identifier is used, and a successful call clears both the list and the look-up. A
    // second removal of the same box just warns.
    if (m_lootBoxLookup.Remove(a_record.RecordID(), m_userLootboxData)) return;
    Log::Warning("RemoveOwnedInstanceOfLootBox() Can't find owned instance data for this loot box record '{0}'",
                 a_record.RecordID());
}

std::shared_ptr<UserTPSGroupData> UserItemsData::GetUserTPSGroupData(const std::string& a_groupID) {
    // operator[] inserts a null pointer for a new group, which the next line fills. Later calls
    // with that ID share the same object, so changes made by one holder are seen by the others.
    auto& record = m_saleRecords[a_groupID];
    if (!record) record = std::make_shared<UserTPSGroupData>(a_groupID);
    return record;
}

}  // namespace KelvoItemSystem
