/*
 * Turns the configured steps of a loot box into prizes and prices the early end of its timer.
 * Opening checks the owned record first, then seeds the shared generator from a string, and then
 * lets the steps roll in order. The definition holds no state of an owner, so the timing comes
 * from the record passed in.
 */
#include "items/loot/LootBox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/math/Random.h"
#include "engine/scene/Time.h"
#include "items/Helper.h"
#include "items/inventory/UserConsumableItemsData.h"

namespace KelvoItemSystem {

REGISTER_ITEM_CLASS(LootBox, BaseGameItem);

void LootBox::Describe(Fields<LootBox>& a_fields) {
    a_fields.Base<BaseGameItem>().FIELD(m_unlockDuration).FIELD(m_canPayToSkipTimer).FIELD(m_timerSkipConsumableType);
    a_fields.FIELD(m_maxTimerSkipCost).FIELD(m_minTimerSkipCost).FIELD(m_lootBoxSteps);
}

LootBox LootBox::CreateLootBox(std::string_view a_json) {
    return FromJson<LootBox>(Json::Parse(a_json, "loot box"), "loot box", {.ignoreUnknownMembers = true});
}

bool LootBox::IsReadyToOpen(const IOwnedLootBoxRecord& a_record) {
    // Testing the unlock first spares a locked record the date request, which
    // UserLootBoxInstanceData logs as an error.
    return a_record.IsUnlocked() && Time::Now() >= a_record.ReadyToOpenDateTime();
}

std::optional<ItemCostData> LootBox::GetSkipTimerCostData(const IOwnedLootBoxRecord& a_record) const {
    if (!m_canPayToSkipTimer) return std::nullopt;
    const auto remaining = static_cast<float>(a_record.UnlockTimeRemainingSeconds());
    // The larger divisor caps the fraction at 1 and can't be zero here. With costs of 10 to 100
    // and 1800 of 3600 s left, the price is 10 + 90 * 0.5 = 55.
    const float fraction = remaining > 0.0f ? remaining / std::max(m_unlockDuration, remaining) : 0.0f;
    const auto least = static_cast<float>(m_minTimerSkipCost);
    const float cost = std::floor(least + ((static_cast<float>(m_maxTimerSkipCost) - least) * fraction));
    return ItemCostData::GetConsumableCostData(m_timerSkipConsumableType, Saturate(static_cast<std::int64_t>(cost)));
}

std::optional<LootBox::Prizes> LootBox::GetLootBoxItems(const IOwnedLootBoxRecord& a_record) const {
    return GetLootBoxItems(Helper::GenerateRandomHashString(), a_record);
}

std::optional<LootBox::Prizes> LootBox::GetLootBoxItems(std::string_view a_seed,
                                                        const IOwnedLootBoxRecord& a_record) const {
    if (!IsReadyToOpen(a_record)) {
        Log::Warning("Can't unlock LootBox since the unlock timer hasn't expired yet.");
        return std::nullopt;
    }
    const std::uint32_t last = a_seed.empty() ? 0 : static_cast<unsigned char>(a_seed.back());
    // The sum ignores the order of characters, but the last byte brings it in: "AB" gives 8585347
    // * 66 and "BA" 8585347 * 65. Unsigned arithmetic lets the product wrap.
    Random::Shared().Seed(static_cast<int>(static_cast<std::uint32_t>(ConvertStringToInt(a_seed)) * last));
    Prizes prizes;
    for (const LootBoxStep& step : m_lootBoxSteps) {
        for (int roll = 0; roll < step.NumIterations(); ++roll) {
            if (auto prize = step.GetLootBoxItem()) prizes.push_back(*std::move(prize));
        }
    }
    // Empty when no roll won anything, which is distinct from nullopt for a box that isn't ready.
    return prizes;
}

int LootBox::ConvertStringToInt(std::string_view a_seed) {
    constexpr std::uint32_t k_bothHalves = 0x1'0001;
    std::uint32_t sum = 0;
    // The cast keeps bytes above 127 from counting as negative.
    for (const char character : a_seed) sum += static_cast<unsigned char>(character) * k_bothHalves;
    return static_cast<int>(sum);
}

}  // namespace KelvoItemSystem
