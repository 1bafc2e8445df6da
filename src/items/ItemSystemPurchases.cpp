/*
 * Carries out purchases, from the check of a request to payment, grant, save and notice. Catalogue
 * entries pass through TryToPurchaseItem, which validates them and turns the order into a Payment;
 * bare prices and consumable classes go directly to TryToPurchaseItemCostData, where both routes
 * meet. What is bought is given by a grant callback that each public method supplies and that runs
 * only once the price is paid. Everything happens within the call, so grants may capture arguments
 * by reference. Items granted to the inventory bring their bundles with them, recursively.
 */
#include <algorithm>
#include <cstdint>

#include "items/ItemSystem.h"

namespace KelvoItemSystem {

namespace {

using Result = PurchaseItemRequestResult;

// The item is the primary source, its name followed by its ID in brackets, and the caller's text
// is the secondary one.
ChangeSource SourceOf(const BaseGameItem& a_item, const std::string& a_callerSource) {
    return {Format("{0} [{1}]", a_item.EditorNameClean(), a_item.ID()), a_callerSource};
}

/// What is owned comes at least one at a time, so an order for none of it is an order for one.
int QuantityOf(const BaseGameItem& a_item, const ItemOrder& a_order) {
    return a_order.quantity == 0 && !a_item.IsConsumable() ? 1 : a_order.quantity;
}

// An item that names no host class fits any host. Otherwise the classes must be the same: a host
// of a derived class is refused, and so is one whose class is unknown, since Find then gives null.
bool CheckHostClass(const BaseSubItem& a_item, const IOwnedItemRecord& a_host) {
    const ItemClass* wanted = a_item.HostNonConsumableItemType();
    if (!wanted || wanted == ItemClass::Find(a_host.ItemType())) return true;
    Log::Error(
        "TryToPurchaseSubItem() - Trying to purchase a '{0}' SubItem for a '{1}' host item type, when it is configured "
        "to be purchased for '{2}' host item types.",
        a_item.ItemType(), a_host.ItemType(), wanted->FullName());
    return false;
}

}  // namespace

// Covers one unit: neither quantity nor discount enters into it. A balance equal to the cost is
// enough, so 50 owned pays for 50, and a price that isn't in an item currency passes without a
// look at any balance.
bool ItemSystem::CanAffordCostData(const ItemCostData& a_price) {
    return !a_price.IsItemCurrency() ||
           GetAmountConsumableOwned(a_price.ItemCurrencyType()) >= a_price.ItemCurrencyCost();
}

bool ItemSystem::CanAffordItem(const BaseGameItem& a_item, int a_priceIndex) {
    const ItemCostData* price = a_item.GetItemCostData(a_priceIndex);
    return price && CanAffordCostData(*price);
}

void ItemSystem::PurchaseItem(std::string_view a_id, const PurchaseCallback& a_done, const ItemOrder& a_order) {
    const BaseGameItem* definition = GetBaseItemData(a_id);
    const auto* item = dynamic_cast<const BaseItem*>(definition);
    // An unknown ID goes on as a null item, which validation answers with INVALID_ITEM; this
    // result is for an entry that exists but isn't a BaseItem.
    if (definition && !item) return a_done(Result::INVALID_ITEM_TYPE);
    PurchaseItem(item, a_done, a_order);
}

void ItemSystem::PurchaseItem(const BaseItem* a_item, const PurchaseCallback& a_done, const ItemOrder& a_order) {
    // Dereferencing a_item is allowed here because the grant runs only after validation has
    // refused null.
    const auto grant = [&] { AddItemToInventory(*a_item, QuantityOf(*a_item, a_order), a_order.source); };
    TryToPurchaseItem(a_item, nullptr, a_order, grant, a_done);
}

// Takes payment for something the caller provides itself, so the grant is empty. The caller acts
// on SUCCESS in a_done, as the skipping of a loot box timer does.
void ItemSystem::PurchaseCostData(const Price& a_price, const PurchaseCallback& a_done, const Payment& a_payment) {
    TryToPurchaseItemCostData(a_price.value_or(ItemCostData::Free()), a_payment, [] {}, a_done);
}

void ItemSystem::PurchaseConsumable(const ItemClass& a_class, const Price& a_price, const PurchaseCallback& a_done,
                                    const Payment& a_payment) {
    if (!a_class.IsSubclassOf(ItemClass::Of<ConsumableItem>())) {
        return Log::Error(
            "PurchaseConsumable() can not be called with provided type {0} since it doesn't extend 'ConsumableItem'",
            a_class.FullName());
    }
    // Listeners hear of the gain here, before the save and before a_done; the cost of a paid
    // purchase is announced last. Buying 10 for 3 each therefore reports +10 and then -30.
    const auto grant = [&] {
        User().AddConsumableQuantity(a_class, a_payment.quantity);
        OnConsumableItemCurrencyChanged(a_class.FullName(), a_payment.quantity, a_payment.source);
    };
    TryToPurchaseItemCostData(a_price.value_or(ItemCostData::Free()), a_payment, grant, a_done);
}

void ItemSystem::PurchaseConsumableForHostItem(const ItemClass& a_class, const OwnedItem& a_host, const Price& a_price,
                                               const PurchaseCallback& a_done, const Payment& a_payment) {
    if (!a_class.IsSubclassOf(ItemClass::Of<ConsumableSubItem>())) return a_done(Result::INVALID_ITEM_TYPE);
    // Must come before the payment, as the grant dereferences the host.
    if (!CheckHostIsOwned(a_host)) return a_done(Result::INVALID_OWNED_ITEM_RECORD);
    const auto grant = [&] { User().AddConsumableQuantityToHostItem(a_class, *a_host, a_payment.quantity); };
    TryToPurchaseItemCostData(a_price.value_or(ItemCostData::Free()), a_payment, grant, a_done);
}

void ItemSystem::PurchaseSubItemForHostItem(const BaseSubItem* a_item, const OwnedItem& a_host,
                                            const PurchaseCallback& a_done, const ItemOrder& a_order) {
    if (a_item && a_host && !CheckHostClass(*a_item, *a_host)) return;
    const auto grant = [&] { AddSubItemToHostItemInventory(*a_item, *a_host, a_order.quantity); };
    TryToPurchaseItem(a_item, a_host, a_order, grant, a_done);
}

void ItemSystem::PurchaseSubItemForTargetHost(const BaseSubItem& a_item, const ItemClass& a_hostItemType,
                                              const PurchaseCallback& a_done, ItemOrder a_order) {
    // The item itself names its host instance, so the caller gives only the class to search in.
    const OwnedItem host = GetOwnedItemRecordForItemID(a_hostItemType, a_item.TargetHostItemInstance().ItemID());
    if (!host) {
        Log::Warning(
            "PurchaseSubItemForTargetHost() - Target Host OwnedItemRecord instance could not be found. An instance of "
            "the 'TargetHostItemInstance' must already be owned by the user for this call to succeed.");
        return a_done(Result::NO_TARGET_HOST_ITEM_INSTANCE_FOUND);
    }
    // The order is a copy, so the caller's own keeps its source. The change is then reported with
    // an empty secondary source.
    a_order.source.clear();
    PurchaseSubItemForHostItem(&a_item, host, a_done, a_order);
}

// The order of the checks matters. The host is checked before IsUniqueAndOwned dereferences it,
// and the price index before TryToPurchaseItem dereferences the price it selects. With two prices,
// indexes 0 and 1 pass. Funds are not looked at here; the payment itself settles that.
PurchaseItemRequestResult ItemSystem::ValidateBaseItemPurchaseRequest(const BaseGameItem* a_item, int a_priceIndex,
                                                                      const OwnedItem& a_host) {
    if (!a_item) {
        Log::Warning("PurchaseItem() - Item was null or could not be found.");
        return Result::INVALID_ITEM;
    }
    if (a_item->IsSubItem() && !CheckHostIsOwned(a_host)) return Result::INVALID_OWNED_ITEM_RECORD;
    if (a_priceIndex < 0 || a_priceIndex >= a_item->NumCostDatas()) {
        Log::Warning(
            "PurchaseItem() - Provided Currency Data Setup index wasn't within the range of the defined setups on the "
            "Item.");
        return Result::NO_COST_DATA_FOUND;
    }
    if (!CheckPredicates(*a_item)) return Result::PREDICATE_ITEMS_NOT_OWNED;
    if (a_item->IsConsumable() && !ItemClass::Find(a_item->ItemType())) {
        Log::Warning("Can't purchase '{0}' as its class '{1}' is unknown", a_item->EditorName(), a_item->ItemType());
        return Result::INVALID_ITEM_TYPE;
    }
    if (IsUniqueAndOwned(*a_item, a_host)) {
        Log::Warning("Can't purchase '{0}' as it is a NonConsumable item which the user already owns!",
                     a_item->EditorName());
        return Result::ITEM_ALREADY_OWNED;
    }
    return Result::SUCCESS;
}

bool ItemSystem::CheckHostIsOwned(const OwnedItem& a_host) {
    const bool owned = a_host && User().IsOwned(*a_host);
    if (!owned) Log::Warning("PurchaseItem() - SubItem IOwnedItemRecord is null or could not be found.");
    return owned;
}

bool ItemSystem::CheckPredicates(const BaseGameItem& a_item) {
    return std::ranges::all_of(a_item.PredicateItems(), [&](const std::string& a_id) {
        const BaseGameItem* predicate = GetBaseItemData(a_id);
        // Only a known, ownable predicate can block a purchase. An ID that is missing from the
        // catalogue or names a consumable counts as met. The search stops at the first predicate
        // that isn't owned, so one warning is logged at most.
        if (!predicate || predicate->IsConsumable() || IsItemOwned(a_id)) return true;
        Log::Warning("Can't purchase '{0}' as user does not own predicate item '{1}'", a_item.EditorName(),
                     predicate->EditorName());
        return false;
    });
}

// Only entries marked OnlyOneOfEach can give true. The host is read only for a
// NonConsumableSubItem, which is why AddItemToInventory may pass null; for a sub-item the host
// must have been checked beforehand.
bool ItemSystem::IsUniqueAndOwned(const BaseGameItem& a_item, const OwnedItem& a_host) {
    if (const auto* item = dynamic_cast<const NonConsumableItem*>(&a_item)) {
        return item->OwnershipBehaviour() == NonConsumableItemOwnershipBehaviour::OnlyOneOfEach && IsItemOwned(*item);
    }
    const auto* subItem = dynamic_cast<const NonConsumableSubItem*>(&a_item);
    return subItem && subItem->OwnershipBehaviour() == NonConsumableSubItemOwnershipBehaviour::OnlyOneOfEach &&
           IsSubItemOwnedByHost(*subItem, *a_host);
}

void ItemSystem::TryToPurchaseItem(const BaseGameItem* a_item, const OwnedItem& a_host, const ItemOrder& a_order,
                                   const Grant& a_grant, const PurchaseCallback& a_done) {
    const Result verdict = ValidateBaseItemPurchaseRequest(a_item, a_order.priceIndex, a_host);
    if (!a_item || verdict != Result::SUCCESS) return a_done(verdict);
    // QuantityOf is applied here and again in PurchaseItem's grant, so that what is charged and
    // what is added agree: an order for 0 of an ownable item pays for one and adds one.
    const Payment payment{QuantityOf(*a_item, a_order), SourceOf(*a_item, a_order.source), a_order.autoSave,
                          a_order.discounted};
    TryToPurchaseItemCostData(*a_item->GetItemCostData(a_order.priceIndex), payment, a_grant, a_done);
}

// Every purchase ends here. The price is taken first, then the grant runs, the result is saved if
// asked, a_done is told, and last the listeners hear of the spent currency. A refusal returns
// before the grant, so nothing is given or saved.
void ItemSystem::TryToPurchaseItemCostData(const ItemCostData& a_price, const Payment& a_payment, const Grant& a_grant,
                                           const PurchaseCallback& a_done) {
    const bool isPaid = a_price.IsItemCurrency();
    const int unitCost = isPaid ? a_price.GetConsumableItemCost(a_payment.discounted) : 0;
    // A negative quantity or price would turn the payment into a gain. Zero is let through.
    if (a_payment.quantity < 0 || unitCost < 0) {
        Log::Warning("Can't purchase a quantity of {0} at a price of {1}", a_payment.quantity, unitCost);
        return a_done(Result::FAILED_OTHER);
    }
    if (isPaid &&
        !User().TryToPurchaseItemWithConsumableItemCurrency(a_price, a_payment.quantity, a_payment.discounted)) {
        return a_done(Result::INSUFFICIENT_FUNDS);
    }
    // A total that could be paid fits the balance's type.
    const int total = a_payment.quantity * unitCost;
    a_grant();
    SaveIf(a_payment.autoSave);
    a_done(Result::SUCCESS);
    // Spending is reported as a negative change: 3 units at 20 each give a total of 60 and a
    // change of -60.
    if (isPaid) OnConsumableItemCurrencyChanged(a_price.ItemCurrencyType(), -total, a_payment.source);
}

void ItemSystem::AddItemToInventory(const BaseItem& a_item, int a_quantity, const std::string& a_source,
                                    BundlePath a_path) {
    // Bought items have already passed this test in validation; it matters for bundled ones, which
    // come here directly. An owned unique item is skipped together with its own bundle.
    if (IsUniqueAndOwned(a_item, nullptr)) return;
    if (const auto* consumable = dynamic_cast<const ConsumableItem*>(&a_item)) {
        User().AddConsumableItemAsCurrency(*consumable, a_quantity);
        // The product is formed in 64 bits, so it can't overflow before Saturate gets it: 100000
        // of an item worth 50000 makes 5000000000, too much for a 32-bit int.
        OnConsumableItemCurrencyChanged(a_item.ItemType(), Saturate(std::int64_t{a_quantity} * consumable->Value()),
                                        SourceOf(a_item, a_source));
    } else if (const auto* ownable = dynamic_cast<const NonConsumableItem*>(&a_item)) {
        User().AddOwnedInstanceOfItem(*ownable, a_quantity);
    }
    CheckToActionBundledItems(a_item, a_quantity, std::move(a_path));
}

void ItemSystem::CheckToActionBundledItems(const BaseItem& a_item, int a_quantity, BundlePath a_path) {
    // None of a consumable costs nothing, and so must bring nothing with it.
    if (a_quantity == 0) return;
    // The path holds the items being unpacked, from the bought one down to this one. Each branch
    // receives its own copy, so the same item may appear twice side by side but not inside itself.
    // If a sack bundles a chest and the chest bundles the sack, the inner sack is skipped and
    // logged, which ends the recursion.
    a_path.push_back(&a_item);
    for (const BundledItemData& bundled : a_item.BundleItemsData()) {
        const BaseGameItem* definition = GetBaseItemData(bundled.ItemID());
        const auto* item = dynamic_cast<const BaseItem*>(definition);
        if (item && std::ranges::count(a_path, item) == 0) {
            AddItemToInventory(*item, a_quantity, a_item.EditorName() + "[BUNDLED]", a_path);
        } else if (definition) {
            Log::Error("Skipping '{0}' in the bundle of '{1}': it {2}", bundled.ItemID(), a_item.ID(),
                       item ? "contains itself" : "is not an item");
        }
    }
}

void ItemSystem::AddSubItemToHostItemInventory(const BaseSubItem& a_item, const IOwnedItemRecord& a_host,
                                               int a_quantity) {
    if (const auto* consumable = dynamic_cast<const ConsumableSubItem*>(&a_item)) {
        User().AddConsumableSubItemToHostItem(*consumable, a_host, a_quantity);
    } else if (const auto* ownable = dynamic_cast<const NonConsumableSubItem*>(&a_item)) {
        User().AddOwnedInstanceOfSubItemToHostItem(*ownable, a_host);
    }
}

}  // namespace KelvoItemSystem
