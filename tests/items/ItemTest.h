/*
 * Declares a small set of item classes and the fixture that shops with them. The classes cover
 * consumables, items and sub-items under different ownership rules, and the fixture's helpers
 * reach the item system through its single instance.
 */
#pragma once

#include <string>
#include <string_view>

#include "items/ItemSystem.h"
#include "support/EngineTest.h"

/// The item classes of a small shop.
namespace Shop {

using namespace KelvoItemSystem;

// Fixes the ownership rule at compile time, so each item class below differs only in its template
// argument.
template <NonConsumableItemOwnershipBehaviour Behaviour>
struct Owned : NonConsumableItem {
    NonConsumableItemOwnershipBehaviour OwnershipBehaviour() const override { return Behaviour; }
};

struct Coins : ConsumableItem, IDirectlyInteractableConsumable {};
struct Gems : ConsumableItem {};
struct Kart : Owned<NonConsumableItemOwnershipBehaviour::OnlyOneOfEach> {};
struct Cone : Owned<NonConsumableItemOwnershipBehaviour::MultipleOfEach> {};
struct Tyre : Owned<NonConsumableItemOwnershipBehaviour::StackableSingleInstances> {};
struct Fuel : ConsumableSubItem {};
// Sub-items have an ownership enum of their own, so Owned can't serve here and the override is
// written out.
struct Decal : NonConsumableSubItem {
    NonConsumableSubItemOwnershipBehaviour OwnershipBehaviour() const override {
        return NonConsumableSubItemOwnershipBehaviour::OnlyOneOfEach;
    }
};

/// A new player, with 100 coins, in that shop.
class ItemTest : public EngineTest {
protected:
    using Result = PurchaseItemRequestResult;

    ItemTest();

    static ItemSystem& Items() { return ItemSystem::Instance(); }
    // T must be one of the registered classes, as the lookup goes through its item class.
    template <class T>
    static int Balance() {
        return Items().GetAmountConsumableOwned(ItemClass::Of<T>());
    }
    template <class T>
    static OwnedItem Record(std::string_view a_id) {
        return Items().GetOwnedItemRecordForItemID(ItemClass::Of<T>(), a_id);
    }
    static Result Buy(std::string_view a_id, const ItemOrder& a_order = {});
    static Result BuyFor(const OwnedItem& a_host, std::string_view a_id);
    static OwnedLootBox BuyBox(std::string_view a_id, LootBoxTimer a_timer = {});
};

}  // namespace Shop
