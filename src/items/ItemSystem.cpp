/*
 * Answers what the player owns, changes balances and looks up sale groups, mostly by checking a
 * request and forwarding it to the user record. Ids and class names are resolved first, and a
 * failed lookup gives false, 0 or an empty result. A balance change checks the class, alters the
 * record and saves if asked; increases and reductions outside a host then go to the registered
 * callbacks. The record is reached through User(), which throws when there is none.
 */
#include "items/ItemSystem.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/scene/Time.h"

namespace KelvoItemSystem {

namespace {

// Treats a real class outside a_base like an unknown name, so callers need a single null test.
// They turn that null into 0, which cannot be told from an empty balance.
const ItemClass* ResolveBelow(const ItemClass& a_base, std::string_view a_className) {
    const ItemClass* itemClass = ItemClass::Find(a_className);
    return itemClass && itemClass->IsSubclassOf(a_base) ? itemClass : nullptr;
}

// True guarantees a non-null, non-consumable item, which lets callers use the pointer straight
// afterwards. Either refusal is logged under the name in a_operation.
bool CheckCanBeOwned(const BaseGameItem* a_item, std::string_view a_operation) {
    if (!a_item) {
        Log::Warning("{0}() Invalid Item ID provided; couldn't find matching ItemData", a_operation);
    } else if (a_item->IsConsumable()) {
        Log::Warning("{0}() called with a Consumable Item. Can't 'own' consumable items.", a_operation);
    }
    return a_item && !a_item->IsConsumable();
}

// Gate for the methods that change a balance directly: on false they return before touching the
// record, so nothing is saved or announced.
bool CheckDirectlyInteractable(const ItemClass& a_class, std::string_view a_operation) {
    if (!a_class.IsDirectlyInteractable()) {
        Log::Error("{0}() can not be called on type {1} since it doesn't implement 'IDirectlyInteractableConsumable'",
                   a_operation, a_class.FullName());
    }
    return a_class.IsDirectlyInteractable();
}

}  // namespace

ItemSystem& ItemSystem::Instance() {
    return World::Service<ItemSystem>();
}

ItemSystem::ItemSystem(bool a_playing) {
    if (!a_playing) return;
    // Must come before InitialiseUserData, which reaches the record through User() and would throw
    // if the factory had none to give.
    m_itemDataFactory = DataFactory<UserItemsData>(std::string(USER_ITEM_DATAFILE_NAME));
    InitialiseUserData();
}

DateTime ItemSystem::CurrentTime() {
    return Time::Now();
}

// Turns the nullable GetData() into a reference, so the methods built on it need no null test of
// their own.
UserItemsData& ItemSystem::User() {
    if (UserItemsData* data = GetData()) return *data;
    throw std::logic_error("this item system was made without user data");
}

void ItemSystem::SaveIf(bool a_autoSave) {
    // With false no save is requested here, so a caller making several changes can pass false each
    // time and call Save(true) once at the end.
    if (a_autoSave) Save(true);
}

void ItemSystem::DeleteLocalUserData() {
    m_itemDataFactory.DeleteData();
    // Sets the record up again at once. This goes through User(), so the factory must still
    // provide a record after DeleteData, or the call throws.
    InitialiseUserData();
}

bool ItemSystem::IsItemOwned(std::string_view a_id) {
    const BaseGameItem* item = GetBaseItemData(a_id);
    if (!CheckCanBeOwned(item, "IsItemOwned")) return false;
    // Only warns: the cast below still decides, and gives false for an item that is not a
    // NonConsumableItem.
    if (item->IsSubItem()) {
        Log::Warning("IsItemOwned() called with a SubItem. Need to use 'IsSubItemOwnedByHost' method instead.");
    }
    const auto* ownable = dynamic_cast<const NonConsumableItem*>(item);
    return ownable && IsItemOwned(*ownable);
}

bool ItemSystem::IsSubItemOwnedByHost(std::string_view a_id, const IOwnedItemRecord& a_host) {
    const BaseGameItem* item = GetBaseItemData(a_id);
    if (!CheckCanBeOwned(item, "IsSubItemOwnedByHost")) return false;
    if (!item->IsSubItem()) {
        Log::Warning("IsSubItemOwnedByHost() called with a non-SubItem. Need to use 'IsItemOwned' method instead.");
    }
    const auto* ownable = dynamic_cast<const NonConsumableSubItem*>(item);
    return ownable && IsSubItemOwnedByHost(*ownable, a_host);
}

// Counts by the item's type, not by its id, so different items of one type add up. For
// non-consumables, duplicates are included.
int ItemSystem::GetAmountOfItemOwned(const BaseGameItem& a_item) {
    if (a_item.IsConsumable()) return GetAmountConsumableOwned(a_item.ItemType());
    return GetAmountNonConsumableOwned(a_item.ItemType(), true);
}

int ItemSystem::GetAmountConsumableOwned(std::string_view a_className) {
    const ItemClass* itemClass = ResolveBelow(ItemClass::Of<ConsumableItem>(), a_className);
    return itemClass ? GetAmountConsumableOwned(*itemClass) : 0;
}

int ItemSystem::GetAmountNonConsumableOwned(std::string_view a_className, bool a_includeDuplicates) {
    const ItemClass* itemClass = ResolveBelow(ItemClass::Of<NonConsumableItem>(), a_className);
    return itemClass ? GetAmountNonConsumableOwned(*itemClass, a_includeDuplicates) : 0;
}

int ItemSystem::GetAmountSubItemConsumableOwnedByHost(std::string_view a_className, const IOwnedItemRecord& a_host) {
    const ItemClass* itemClass = ResolveBelow(ItemClass::Of<ConsumableSubItem>(), a_className);
    return itemClass ? GetAmountSubItemConsumableOwnedByHost(*itemClass, a_host) : 0;
}

int ItemSystem::GetAmountSubItemNonConsumableOwnedByHost(const ItemClass& a_base, std::string_view a_className,
                                                         const IOwnedItemRecord& a_host, bool a_includeDuplicates) {
    const ItemClass* itemClass = ResolveBelow(a_base, a_className);
    return itemClass ? GetAmountSubItemNonConsumableOwnedByHost(*itemClass, a_host, a_includeDuplicates) : 0;
}

// The stack size is the amount of StackableInstanceSubItem that the record holds as a host. A null
// record counts as 0.
int ItemSystem::GetItemStackQuantity(const OwnedItem& a_record) {
    return a_record ? GetAmountSubItemConsumableOwnedByHost(ItemClass::Of<StackableInstanceSubItem>(), *a_record) : 0;
}

int ItemSystem::GetConsumableItemValue(std::string_view a_id) const {
    const BaseGameItem* item = GetBaseItemData(a_id);
    return item ? GetConsumableItemValue(*item) : 0;
}

int ItemSystem::GetConsumableItemValue(const BaseGameItem& a_item) {
    if (const auto* consumable = dynamic_cast<const IConsumableItem*>(&a_item)) return consumable->Value();
    Log::Warning("Asking for the Consumable Value of a NonConsumable item");
    return 0;
}

void ItemSystem::RemoveItemFromUserInventory(const IOwnedItemRecord& a_record, bool a_autoSave) {
    const BaseGameItem* item = GetBaseItemData(a_record.ItemID());
    // The record names its item by id, so an id that the catalogue does not know also stops the
    // removal, before any change or save.
    if (!item || item->IsConsumable()) return Log::Warning("Can't remove null or Consumable item from inventory");
    User().RemoveOwnedInstanceOfItem(a_record);
    SaveIf(a_autoSave);
}

void ItemSystem::RegisterConsumableItemDataChangeCallback(const ItemClass& a_class,
                                                          ConsumableItemDataChangedEvent a_callback) {
    // Filed under the exact full name, so a callback registered for a base class is not called for
    // changes to its subclasses. Registering the same callback twice makes it run twice per
    // change.
    m_consumableItemDataChangeCallbacks[a_class.FullName()].push_back(std::move(a_callback));
}

void ItemSystem::UnregisterConsumableItemDataChangeCallback(const ItemClass& a_class,
                                                            const ConsumableItemDataChangedEvent& a_callback) {
    auto& callbacks = m_consumableItemDataChangeCallbacks[a_class.FullName()];
    // Removes just the first equal callback, so one registered twice needs two calls. One that was
    // never registered is ignored.
    if (const auto found = std::ranges::find(callbacks, a_callback); found != callbacks.end()) callbacks.erase(found);
}

void ItemSystem::OnConsumableItemCurrencyChanged(const std::string& a_className, int a_delta,
                                                 const ChangeSource& a_source) const {
    const auto* callbacks = Find(m_consumableItemDataChangeCallbacks, a_className);
    if (!callbacks) return;
    // Listeners get "Unknown" in place of an empty primary source, but the secondary source is
    // passed on as given, even when empty.
    const std::string primary = a_source.primary.empty() ? "Unknown" : a_source.primary;
    // A copy, because a listener may register or unregister.
    for (const auto& callback : std::vector(*callbacks)) callback(a_className, a_delta, primary, a_source.secondary);
}

void ItemSystem::IncreaseAmountOfItem(const ItemClass& a_class, int a_amount, const ChangeSource& a_source,
                                      bool a_autoSave) {
    if (a_amount == 0 || !CheckDirectlyInteractable(a_class, "IncreaseAmountOfItem")) return;
    // The record is changed, and saved if asked, before the listeners run, so one that reads the
    // balance sees the new amount.
    User().AddConsumableQuantity(a_class, a_amount);
    SaveIf(a_autoSave);
    OnConsumableItemCurrencyChanged(a_class.FullName(), a_amount, a_source);
}

void ItemSystem::ReduceAmountOfItem(const ItemClass& a_class, int a_amount, bool a_capAtZero,
                                    const ChangeSource& a_source, bool a_autoSave) {
    if (a_amount == 0 || !CheckDirectlyInteractable(a_class, "ReduceAmountOfItem")) return;
    User().SpendNumberOfItem(a_class, a_amount, a_capAtZero);
    SaveIf(a_autoSave);
    // Widened to 64 bits before negating, because the negative of the lowest int does not fit an
    // int: 30 becomes -30, while -2147483648 becomes 2147483648, which Saturate then has to bring
    // back into range.
    OnConsumableItemCurrencyChanged(a_class.FullName(), Saturate(-std::int64_t{a_amount}), a_source);
}

void ItemSystem::SetAmountOfItem(const ItemClass& a_class, int a_amount, bool a_autoSave) {
    // Zero gets no early return here, since setting a balance to 0 is a real change.
    if (!CheckDirectlyInteractable(a_class, "SetAmountOfItem")) return;
    User().SetNumberOfItem(a_class, a_amount);
    SaveIf(a_autoSave);
}

void ItemSystem::IncreaseAmountOfSubItemInHost(const ItemClass& a_class, int a_amount, const IOwnedItemRecord& a_host,
                                               bool a_autoSave) {
    if (a_amount == 0 || !CheckDirectlyInteractable(a_class, "IncreaseAmountOfSubItemInHost")) return;
    // The amount is kept with the host, apart from the player's own balance of the class, and no
    // change callback is run.
    User().AddConsumableQuantityToHostItem(a_class, a_host, a_amount);
    SaveIf(a_autoSave);
}

void ItemSystem::ReduceAmountOfSubItemInHost(const ItemClass& a_class, int a_amount, const IOwnedItemRecord& a_host,
                                             bool a_capAtZero, bool a_autoSave) {
    if (a_amount == 0 || !CheckDirectlyInteractable(a_class, "ReduceAmountOfSubItemInHost")) return;
    User().SpendNumberOfSubItemInHost(a_class, a_host, a_amount, a_capAtZero);
    SaveIf(a_autoSave);
}

void ItemSystem::SetAmountOfSubItemInHost(const ItemClass& a_class, int a_amount, const IOwnedItemRecord& a_host,
                                          bool a_autoSave) {
    if (!CheckDirectlyInteractable(a_class, "SetAmountOfSubItemInHost")) return;
    User().SetNumberOfSubItemInHost(a_class, a_host, a_amount);
    SaveIf(a_autoSave);
}

const TPS_Group* ItemSystem::FindGroup(std::string_view a_groupID, std::string_view a_operation) const {
    const TPS_Group* group = Find(TMPGroupsDictionary(), a_groupID);
    if (!group) {
        Log::Warning("{0}() No TPSGroup found with ID '{1}'. Check that you've exported the latest data.", a_operation,
                     a_groupID);
    }
    return group;
}

std::shared_ptr<UserTPSGroupData> ItemSystem::GetTPSGroupUserData(std::string_view a_groupID, int a_count,
                                                                  std::optional<int> a_maxPriorityItems,
                                                                  const OfferRules& a_rules,
                                                                  bool a_forceFetchNewItems) {
    const TPS_Group* group = FindGroup(a_groupID, "GetTPSGroupItems");
    if (!group) return nullptr;
    // Without a limit of its own, the priority share may fill the whole request: a_count 6 and no
    // a_maxPriorityItems passes 6 and 6.
    return group->GetItems(*this, User(), a_count, a_maxPriorityItems.value_or(a_count), a_rules, a_forceFetchNewItems);
}

std::optional<ItemReferenceData> ItemSystem::ReplaceTPSItemInGroup(std::string_view a_groupID,
                                                                   UserTPSGroupData& a_record,
                                                                   const ItemReferenceData& a_item,
                                                                   const OfferRules& a_rules) {
    const TPS_Group* group = FindGroup(a_groupID, "ReplaceTPSItemInGroup");
    return group ? std::optional(group->ReplaceItem(*this, a_record, a_item, a_rules)) : std::nullopt;
}

}  // namespace KelvoItemSystem
