/*
 * Answers what an upgrade level costs and how many stat points it adds. The list finds the first
 * table of a type, and the table takes a level's row by its position, so the order of the rows
 * matters and the Level label does not. A missing table or level gives a fallback value, not an
 * error.
 */
#include "game/catalogues/UpgradeDataList.h"

#include <algorithm>

void UpgradeData::LevelInfo::Describe(Fields<LevelInfo>& a_fields) {
    a_fields.FIELD(Level).FIELD(m_cost).FIELD(m_statDelta);
}

void UpgradeData::Describe(Fields<UpgradeData>& a_fields) {
    a_fields.FIELD(m_upgradeTypeString).FIELD(m_upgradeType).FIELD(m_upgradeLevelInfos);
}

const UpgradeData::LevelInfo* UpgradeData::FindLevel(int a_level) const {
    // Level 1 is row 0, so level 0 is out of range.
    return a_level >= 1 && a_level <= NumberOfLevels() ? &m_upgradeLevelInfos[a_level - 1] : nullptr;
}

int UpgradeData::GetUpgradeCost(int a_levelUpgradingTo) const {
    const LevelInfo* level = FindLevel(a_levelUpgradingTo);
    return level ? level->m_cost : -1;
}

int UpgradeData::GetStatDelta(int a_levelUpgradingTo) const {
    const LevelInfo* level = FindLevel(a_levelUpgradingTo);
    return level ? level->m_statDelta : -1;
}

int UpgradeData::GetTotalStatDeltaAtLevel(int a_level) const {
    int total = 0;
    // Level 1's own delta is included. With three rows of 5, level 2 gives 10, level 7 stops at 15
    // and level 0 gives 0.
    for (int i = 0; i < std::min(a_level, NumberOfLevels()); ++i) total += m_upgradeLevelInfos[i].m_statDelta;
    return total;
}

void UpgradeDataList::Describe(Fields<UpgradeDataList>& a_fields) {
    a_fields.FIELD(m_upgradeDatas);
}

const UpgradeData* UpgradeDataList::FindTable(UpgradeType a_type) const {
    const auto table = std::ranges::find(m_upgradeDatas, a_type, &UpgradeData::GetUpgradeType);
    return table == m_upgradeDatas.end() ? nullptr : &*table;
}

int UpgradeDataList::GetTotalStatDeltaAtLevel(UpgradeType a_type, int a_level) const {
    const UpgradeData* table = FindTable(a_type);
    return table ? table->GetTotalStatDeltaAtLevel(a_level) : 0;
}

int UpgradeDataList::GetHighestLevel(UpgradeType a_type) const {
    const UpgradeData* table = FindTable(a_type);
    // A table without rows still gives 1.
    return table ? std::max(table->NumberOfLevels(), 1) : 1;
}
