/*
 * Sells, unlocks, opens and skips the timers of loot boxes, and hands out their prizes. Each call
 * that changes an owned box first matches the caller's record to the inventory's own through
 * FindOwnedLootBox, and works on that one. Payment goes through the shared purchase path, which
 * calls back before it returns, so the lambdas here can capture locals by reference. A box must be
 * unlocked before its timer can be skipped, and ready before it can be opened.
 */
#include "items/ItemSystem.h"

namespace KelvoItemSystem {

namespace {

// Secondary source of the balance changes caused by paying to skip a timer and by consumable
// prizes.
constexpr const char* k_source = "LootBox";

}  // namespace

void ItemSystem::PurchaseLootBox(const LootBox* a_box, const LootBoxPurchaseCallback& a_done, LootBoxTimer a_timer,
                                 const ItemOrder& a_order) {
    OwnedLootBox record;
    // Runs only after validation and payment, so a null a_box is never dereferenced here, and
    // record stays null for a_done when the purchase fails.
    const auto grant = [&] {
        record = User().AddOwnedInstanceOfLootBox(*a_box, a_timer.unlockOffsetSeconds, a_timer.unlockAutomatically);
    };
    TryToPurchaseItem(a_box, nullptr, a_order, grant,
                      [&](PurchaseItemRequestResult a_result) { a_done(a_result, record); });
}

std::shared_ptr<UserLootBoxInstanceData> ItemSystem::FindOwnedLootBox(const IOwnedLootBoxRecord& a_record) {
    auto owned = User().GetLootBoxInstanceDataWithRecordID(a_record.RecordID());
    // An identifier can come round again after its box was opened; the old record must not stand for the new box.
    if (owned && owned->LootBoxID() == a_record.LootBoxID() && owned->DatePurchased() == a_record.DatePurchased()) {
        return owned;
    }
    Log::Warning("LootBox record '{0}' isn't owned.", a_record.RecordID());
    return nullptr;
}

const LootBox* ItemSystem::FindBoxOf(const IOwnedLootBoxRecord& a_record) const {
    const LootBox* box = GetLootBox(a_record.LootBoxID());
    if (!box) Log::Error("No LootBox found for ID '{0}'", a_record.LootBoxID());
    return box;
}

void ItemSystem::UnlockLootBox(const IOwnedLootBoxRecord& a_record, bool a_autoSave) {
    const auto owned = FindOwnedLootBox(a_record);
    if (!owned) return;
    owned->Unlock();
    SaveIf(a_autoSave);
}

void ItemSystem::TryToSkipLootBoxUnlockTimer(const OwnedLootBox& a_record, const Callback<bool>& a_done) {
    const auto owned = a_record ? FindOwnedLootBox(*a_record) : nullptr;
    const LootBox* box = owned ? FindBoxOf(*owned) : nullptr;
    if (!box || LootBox::IsReadyToOpen(*owned)) return a_done(false);
    if (!box->CanPayToSkipTimer()) {
        Log::Warning(
            "LootBox hasn't been setup as being skippable. Setup LootBox '{0}' to  be  skippable in the ItemSystem "
            "editor.",
            box->EditorName());
        return a_done(false);
    }
    if (!owned->IsUnlocked()) {
        Log::Warning("SkipUnlockTimer() called when LootBox is not currently Unlocked yet.");
        return a_done(false);
    }
    // The purchase has already saved by the time this runs, but without the skipped timer; the
    // second save records it. A failed payment changes nothing and saves nothing.
    const auto onPaid = [&](PurchaseItemRequestResult a_result) {
        const bool paid = a_result == PurchaseItemRequestResult::SUCCESS;
        if (paid) owned->SkipUnlockTimer();
        SaveIf(paid);
        a_done(paid);
    };
    PurchaseCostData(box->GetSkipTimerCostData(*owned), onPaid, {.source = {box->EditorName(), k_source}});
}

// Judges the record as passed, without looking it up in the inventory; OpenLootBox makes that
// check itself.
bool ItemSystem::IsLootBoxReadyToOpen(const IOwnedLootBoxRecord& a_record) const {
    return FindBoxOf(a_record) && LootBox::IsReadyToOpen(a_record);
}

// An empty optional means the box was not opened and is still where it was. An empty prize list
// means it was opened, and used up, but held nothing.
std::optional<LootBox::Prizes> ItemSystem::OpenLootBox(const IOwnedLootBoxRecord& a_record) {
    const auto owned = FindOwnedLootBox(a_record);
    const LootBox* box = owned ? FindBoxOf(*owned) : nullptr;
    if (!box) return std::nullopt;
    if (!LootBox::IsReadyToOpen(*owned)) {
        Log::Warning("Can't Open LootBox since the unlock timer hasn't expired yet.");
        return std::nullopt;
    }
    const LootBox::Prizes prizes = box->GetLootBoxItems(*owned).value_or(LootBox::Prizes{});
    // The box goes first: each prize saves and calls listeners, and neither may find it still there to open again.
    User().RemoveOwnedInstanceOfLootBox(*owned);
    for (const LootBoxPrizeItemData& prize : prizes) PurchaseLootBoxPrizeItemDataFromLootBox(prize, *box);
    // With no prizes, nothing before this would have saved the removal of the box.
    Save(true);
    return prizes;
}

void ItemSystem::PurchaseLootBoxPrizeItemDataFromLootBox(const LootBoxPrizeItemData& a_prize, const LootBox& a_box) {
    if (!a_prize.IsConsumable) {
        PurchaseItem(a_prize.ItemID, {}, {.quantity = a_prize.Quantity, .source = a_box.EditorName()});
    } else if (const ItemClass* currency = ItemClass::Find(a_prize.ItemType)) {
        // A consumable prize names a class, not a catalogue entry, so its quantity goes straight
        // to that class's balance with no price given: a quantity of 50 adds 50.
        PurchaseConsumable(*currency, std::nullopt, {},
                           {.quantity = a_prize.Quantity, .source = {a_box.EditorName(), k_source}});
    } else {
        Log::Error("LootBox '{0}' holds the unknown consumable class '{1}'", a_box.EditorName(), a_prize.ItemType);
    }
}

}  // namespace KelvoItemSystem
