/*
 * Describes weighted prize tables as plain data, which LootBoxStep draws from and interprets.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/data/Fields.h"

namespace KelvoItemSystem {

NAMED_ENUM(LootTableEntryType, ITEM, EMPTY, TABLE_REFERENCE_INTERNAL, ITEM_LIST, CONSUMABLE_QUANTITY);

// The type decides which of the other fields count. EMPTY uses none of them, yet its weight still
// takes part in the draw.
struct LootTableEntry {
    static void Describe(Fields<LootTableEntry>& a_fields) {
        a_fields.FIELD(m_type).FIELD(m_itemID).FIELD(m_lootTableIndex);
        a_fields.FIELD(m_consumableType).FIELD(m_consumableQuantity).FIELD(m_weighting);
    }

    LootTableEntryType m_type = LootTableEntryType::ITEM;
    std::string m_itemID;      ///< of an item, or of an item list
    int m_lootTableIndex = 0;  ///< among the tables of the same step
    std::string m_consumableType;
    int m_consumableQuantity = 1;
    // Relative to the table's total: 3 beside a single 1 means 75%.
    int m_weighting = 1;
};

struct LootTable {
    static void Describe(Fields<LootTable>& a_fields) { a_fields.FIELD(m_tableName).FIELD(m_tableEntries); }

    // A copy, so that a roll can strike refused entries without altering the table.
    std::vector<LootTableEntry> GetTableEntriesCopy() const { return m_tableEntries; }

    std::string m_tableName;
    std::vector<LootTableEntry> m_tableEntries;
};

}  // namespace KelvoItemSystem
