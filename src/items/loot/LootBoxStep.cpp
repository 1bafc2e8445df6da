/*
 * Rolls a prize from weighted tables that may refer to one another. A roll passes the success
 * chance, draws an entry from the primary table and resolves it by type, which for a table
 * reference means drawing again one level deeper. A prize that the filter refuses is struck from a
 * copy of the table and the draw repeated. An empty result stands for no prize, whether by chance,
 * by an EMPTY entry or by bad data.
 */
#include "items/loot/LootBoxStep.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/math/Random.h"
#include "items/ItemSystem.h"

namespace KelvoItemSystem {

namespace {

using Entries = std::vector<LootTableEntry>;

/// The end when nothing has any weight.
Entries::const_iterator DrawEntry(const Entries& a_entries) {
    // Summed in 64 bits so that large weights can't overflow before Saturate() brings the total
    // back to an int.
    std::int64_t total = 0;
    for (const LootTableEntry& entry : a_entries) total += entry.m_weighting;
    std::int64_t drawn = Random::Shared().Range(0, std::max(Saturate(total), 0));
    // Walks down the weights until the drawn number is used up. With weights 3, 1 and 2, a draw of
    // 3 goes to 0 and then -1, so the second entry wins. An entry of weight 0 can't be the one
    // that crosses below zero.
    return std::ranges::find_if(a_entries, [&](const LootTableEntry& a_entry) {
        drawn -= a_entry.m_weighting;
        return drawn < 0;
    });
}

}  // namespace

bool PrizeFilter::Refuses(const LootBoxPrizeItemData& a_prize) const {
    // Ownership is asked only for prizes that aren't consumable, since a currency prize has no
    // item ID to look up.
    return std::ranges::count(excludedItemTypes, a_prize.ItemType) > 0 ||
           std::ranges::count(excludedItemIDs, a_prize.ItemID) > 0 ||
           (mustNotBeOwned && !a_prize.IsConsumable && ItemSystem::Instance().IsItemOwned(a_prize.ItemID));
}

void LootBoxStep::Describe(Fields<LootBoxStep>& a_fields) {
    a_fields.FIELD(m_numIterations).FIELD(m_primaryLootTableIndex).FIELD(m_successProbability);
    a_fields.FIELD(m_minItemQuantity).FIELD(m_maxItemQuantity).FIELD(m_lootTables);
}

const LootTable* LootBoxStep::GetLootTable(int a_index) const {
    // The pointer leads into this step's own vector, so it must not outlive the step.
    if (a_index >= 0 && a_index < std::ssize(m_lootTables)) return &m_lootTables[a_index];
    Log::Error("GetLootTable() There is no loot table at index {0}", a_index);
    return nullptr;
}

LootBoxStep::Prize LootBoxStep::GetLootBoxItem(const PrizeFilter& a_filter) const {
    // At a chance of 1 or more no random number is used, so lowering it below 1 also shifts the
    // later draws of a seeded roll.
    if (m_successProbability < 1.0f && Random::Shared().Value() > m_successProbability) return std::nullopt;
    return FetchTableItem(1, GetLootTable(m_primaryLootTableIndex), a_filter);
}

LootBoxStep::Prize LootBoxStep::FetchTableItem(int a_rollNumber, const LootTable* a_table,
                                               const PrizeFilter& a_filter) const {
    // The number counts depth and not redraws. It starts at 1 and grows with each reference, so a
    // table that refers to itself ends here with no prize.
    if (a_rollNumber >= MAX_ROLL_CAP) {
        Log::Error("Loot Table Roll exceeded max roll limit");
        return std::nullopt;
    }
    // A null table counts as an empty one. Each pass either leaves the loop or erases an entry, so
    // it ends.
    for (Entries entries = a_table ? a_table->GetTableEntriesCopy() : Entries{}; !entries.empty();) {
        const auto selected = DrawEntry(entries);
        if (selected == entries.end()) break;
        Prize prize = GetItemForTableEntry(*selected, a_rollNumber, a_filter);
        // No prize is a final outcome and isn't drawn again, even when it comes from a nested
        // table whose entries were all refused.
        if (!prize || !a_filter.Refuses(*prize)) return prize;
        // The remaining entries keep their proportions: after 5 is struck from 5, 3 and 2, the
        // chances are 3/5 and 2/5.
        entries.erase(selected);
    }
    return std::nullopt;
}

LootBoxStep::Prize LootBoxStep::GetItemForTableEntry(const LootTableEntry& a_entry, int a_rollNumber,
                                                     const PrizeFilter& a_filter) const {
    switch (a_entry.m_type) {
        using enum LootTableEntryType;
        case ITEM: return PrizeOfItem(a_entry.m_itemID);
        case EMPTY: return std::nullopt;
        case TABLE_REFERENCE_INTERNAL:
            return FetchTableItem(a_rollNumber + 1, GetLootTable(a_entry.m_lootTableIndex), a_filter);
        case ITEM_LIST: return PrizeOfList(a_entry.m_itemID);
        case CONSUMABLE_QUANTITY:
            return GetLootBoxPrizeItemDataForConsumable(a_entry.m_consumableType, a_entry.m_consumableQuantity);
    }
    Log::Warning("LootTable entry type not recognised: {0}", a_entry.m_type);
    return std::nullopt;
}

LootBoxStep::Prize LootBoxStep::PrizeOfItem(const std::string& a_itemID) const {
    if (const BaseGameItem* item = ItemSystem::Instance().GetBaseItemData(a_itemID)) {
        return GetLootBoxPrizeItemDataForItemData(*item);
    }
    Log::Warning(
        "GetItemForTableEntry() ItemID doesn't match any items in the data. Make sure you've exported the latest Item "
        "Data.");
    return std::nullopt;
}

LootBoxStep::Prize LootBoxStep::PrizeOfList(const std::string& a_listID) const {
    const ItemList* list = ItemSystem::Instance().GetItemList(a_listID);
    if (!list) return std::nullopt;
    const std::vector<std::string>& ids = list->ItemIDs();
    // Each position is equally likely, so an ID listed twice among four has a chance of 2/4.
    if (!ids.empty()) return PrizeOfItem(ids[Random::Shared().Range(0, static_cast<int>(ids.size()))]);
    Log::Warning("GetItemForTableEntry() Item List '{0}' is empty.", a_listID);
    return std::nullopt;
}

LootBoxPrizeItemData LootBoxStep::GetLootBoxPrizeItemDataForItemData(const BaseGameItem& a_item) const {
    return {a_item.ID(), a_item.ItemType(), DrawQuantity(), a_item.Name(), a_item.UISprite(), a_item.IsConsumable()};
}

LootBoxPrizeItemData LootBoxStep::GetLootBoxPrizeItemDataForConsumable(const std::string& a_className,
                                                                       int a_quantity) const {
    const ItemSystem& system = ItemSystem::Instance();
    // The entry's quantity is multiplied by the step's draw, so 50 with a draw of 3 gives 150. The
    // product is taken in 64 bits and then clamped to an int.
    return {.ItemID = {},
            .ItemType = a_className,
            .Quantity = Saturate(std::int64_t{a_quantity} * DrawQuantity()),
            .Name = system.GetConsumableItemDisplayName(a_className).value_or(""),
            .UISprite = system.GetConsumableItemUISpriteLarge(a_className),
            .IsConsumable = true};
}

int LootBoxStep::DrawQuantity() const {
    return Random::Shared().Range(m_minItemQuantity, m_maxItemQuantity);
}

}  // namespace KelvoItemSystem
