#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/inventory/OwnedRecords.h"
#include "items/loot/LootBoxStep.h"
#include "items/model/BaseGameItem.h"

namespace KelvoItemSystem {

/// Bought like an item, held until its timer runs out, and then opened for prizes.
class LootBox : public BaseGameItem {
public:
    using Prizes = std::vector<LootBoxPrizeItemData>;

    static void Describe(Fields<LootBox>& a_fields);
    /// Throws DataError.
    static LootBox CreateLootBox(std::string_view a_json);

    std::string EditorPopupCategoryPrefix() const override { return {}; }
    float UnlockDurationSeconds() const { return m_unlockDuration; }
    bool CanPayToSkipTimer() const { return m_canPayToSkipTimer; }
    const std::string& TimerSkipConsumableType() const { return m_timerSkipConsumableType; }
    int MaxTimerSkipCost() const { return m_maxTimerSkipCost; }
    int MinTimerSkipCost() const { return m_minTimerSkipCost; }
    const std::vector<LootBoxStep>& Steps() const { return m_lootBoxSteps; }

    static bool IsReadyToOpen(const IOwnedLootBoxRecord& a_record);
    static TimeSpan GetUnlockTimeRemaining(const IOwnedLootBoxRecord& a_record) {
        return a_record.UnlockTimeSpanRemaining();
    }
    /// Falls from the maximum to the minimum as the timer runs. Nothing when the timer cannot be skipped.
    std::optional<ItemCostData> GetSkipTimerCostData(const IOwnedLootBoxRecord& a_record) const;

    /// Rolls the prizes of a box that is ready. This reseeds the shared generator.
    std::optional<Prizes> GetLootBoxItems(const IOwnedLootBoxRecord& a_record) const;
    std::optional<Prizes> GetLootBoxItems(std::string_view a_seed, const IOwnedLootBoxRecord& a_record) const;
    static int ConvertStringToInt(std::string_view a_seed);

private:
    float m_unlockDuration = 0.0f;  ///< seconds
    bool m_canPayToSkipTimer = false;
    std::string m_timerSkipConsumableType;
    int m_maxTimerSkipCost = 100;
    int m_minTimerSkipCost = 10;
    std::vector<LootBoxStep> m_lootBoxSteps{LootBoxStep{}};
};

}  // namespace KelvoItemSystem
