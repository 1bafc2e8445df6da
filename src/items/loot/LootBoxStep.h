#pragma once

#include <optional>
#include <string>
#include <vector>

#include "items/loot/LootTable.h"
#include "items/model/BaseGameItem.h"

namespace KelvoItemSystem {

/// One rolled prize.
struct LootBoxPrizeItemData {
    std::string ItemID;  ///< empty for a quantity of a currency
    std::string ItemType;
    int Quantity = 0;
    std::string Name;
    Asset<Sprite> UISprite;
    bool IsConsumable = false;
};

/// The prizes that a roll refuses, and draws again for.
struct PrizeFilter {
    bool Refuses(const LootBoxPrizeItemData& a_prize) const;

    bool mustNotBeOwned = false;
    std::vector<std::string> excludedItemIDs;
    std::vector<std::string> excludedItemTypes;
};

/// A number of rolls on a set of weighted tables. It draws from the shared generator.
class LootBoxStep {
public:
    using Prize = std::optional<LootBoxPrizeItemData>;
    /// The depth at which a chain of table references stops.
    static constexpr int MAX_ROLL_CAP = 100;

    static void Describe(Fields<LootBoxStep>& a_fields);

    int NumIterations() const { return m_numIterations; }
    const LootTable* GetLootTable(int a_index) const;

    Prize GetLootBoxItem(const PrizeFilter& a_filter = {}) const;
    Prize FetchTableItem(int a_rollNumber, const LootTable* a_table, const PrizeFilter& a_filter) const;
    Prize GetItemForTableEntry(const LootTableEntry& a_entry, int a_rollNumber, const PrizeFilter& a_filter) const;
    LootBoxPrizeItemData GetLootBoxPrizeItemDataForItemData(const BaseGameItem& a_item) const;
    LootBoxPrizeItemData GetLootBoxPrizeItemDataForConsumable(const std::string& a_className, int a_quantity) const;

private:
    Prize PrizeOfItem(const std::string& a_itemID) const;
    Prize PrizeOfList(const std::string& a_listID) const;
    int DrawQuantity() const;

    int m_numIterations = 1;
    int m_primaryLootTableIndex = 0;
    float m_successProbability = 1.0f;
    int m_minItemQuantity = 1;
    int m_maxItemQuantity = 1;  ///< never drawn, unless it is also the minimum
    std::vector<LootTable> m_lootTables{LootTable{"Table #1", {}}};
};

}  // namespace KelvoItemSystem
