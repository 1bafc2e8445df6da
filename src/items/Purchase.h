#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/data/Enum.h"
#include "items/inventory/OwnedRecords.h"

namespace KelvoItemSystem {

NAMED_ENUM(PurchaseItemRequestResult, SUCCESS, INSUFFICIENT_FUNDS, INVALID_ITEM, INVALID_ITEM_TYPE, NO_COST_DATA_FOUND,
           PREDICATE_ITEMS_NOT_OWNED, ITEM_ALREADY_OWNED, NOT_A_FREE_ITEM, INVALID_OWNED_ITEM_RECORD,
           NO_TARGET_HOST_ITEM_INSTANCE_FOUND, FAILED_OTHER);

using PurchaseCallback = Callback<PurchaseItemRequestResult>;
/// The record is null unless the purchase succeeded.
using LootBoxPurchaseCallback = Callback<PurchaseItemRequestResult, OwnedLootBox>;

/// Why a balance changed, as its listeners are told.
struct ChangeSource {
    std::string primary{};  ///< empty reads "Unknown"
    std::string secondary{};
};

/// The terms on which a catalogue entry is bought.
struct ItemOrder {
    int priceIndex = 0;
    int quantity = 1;
    std::string source{};
    bool autoSave = true;
    bool discounted = false;
};

/// The terms on which a bare price is paid.
struct Payment {
    int quantity = 1;
    ChangeSource source{};
    bool autoSave = true;
    bool discounted = false;
};

/// How the timer of a new loot box is set.
struct LootBoxTimer {
    float unlockOffsetSeconds = 0.0f;
    bool unlockAutomatically = false;
};

}  // namespace KelvoItemSystem
