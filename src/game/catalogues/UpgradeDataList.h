#pragma once

#include <string>
#include <vector>

#include "engine/core/data/Fields.h"
#include "race/drivers/UpgradeType.h"

/// The levels of one stat. Levels count from 1, at which every car starts.
class UpgradeData {
public:
    struct LevelInfo {
        static void Describe(Fields<LevelInfo>& a_fields);

        std::string Level;    ///< a label for whoever edits the table
        int m_cost = 100;     ///< coins to reach this level
        int m_statDelta = 5;  ///< stat points that this level adds
    };

    static void Describe(Fields<UpgradeData>& a_fields);

    UpgradeType GetUpgradeType() const { return m_upgradeType; }
    const std::vector<LevelInfo>& UpgradeLevelInfos() const { return m_upgradeLevelInfos; }
    int NumberOfLevels() const { return static_cast<int>(m_upgradeLevelInfos.size()); }
    /// Both give -1 for a level that the table does not have.
    int GetUpgradeCost(int a_levelUpgradingTo) const;
    int GetStatDelta(int a_levelUpgradingTo) const;
    int GetTotalStatDeltaAtLevel(int a_level) const;

private:
    const LevelInfo* FindLevel(int a_level) const;

    std::string m_upgradeTypeString;  ///< a label for whoever edits the table
    UpgradeType m_upgradeType{};
    std::vector<LevelInfo> m_upgradeLevelInfos;
};

class UpgradeDataList {
public:
    static void Describe(Fields<UpgradeDataList>& a_fields);

    const std::vector<UpgradeData>& UpgradeDatas() const { return m_upgradeDatas; }
    int NumUpgradeTypes() const { return static_cast<int>(m_upgradeDatas.size()); }
    /// 0 when no table has the type.
    int GetTotalStatDeltaAtLevel(UpgradeType a_type, int a_level) const;
    /// 1 when no table has the type.
    int GetHighestLevel(UpgradeType a_type) const;

private:
    const UpgradeData* FindTable(UpgradeType a_type) const;

    std::vector<UpgradeData> m_upgradeDatas;
};
