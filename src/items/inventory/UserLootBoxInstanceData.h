/*
 * Declares the saved state of an owned loot box and answers the record interface from it. Times
 * are stored as integers and decoded on each read. While the box is locked, check IsUnlocked()
 * before relying on the unlock or ready date.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/data/Fields.h"
#include "items/inventory/OwnedRecords.h"
#include "items/inventory/Timestamp.h"

namespace KelvoItemSystem {

/// One owned loot box and its timer.
class UserLootBoxInstanceData : public IOwnedLootBoxRecord {
public:
    UserLootBoxInstanceData() = default;
    UserLootBoxInstanceData(std::string a_recordID, std::string a_lootBoxID, float a_durationSeconds, bool a_unlock);
    static void Describe(Fields<UserLootBoxInstanceData>& a_fields);

    /// Starts the timer, or starts it again.
    void Unlock();
    // Takes off the whole duration, which leaves zero, so an unlocked box is ready from the moment
    // it was unlocked. A locked one only gets the warning.
    void SkipUnlockTimer() { SkipUnlockTimer(m_unlockDurationSeconds); }
    void SkipUnlockTimer(float a_seconds);

    const std::string& RecordID() const override { return m_recordID; }
    const std::string& LootBoxID() const override { return m_lootBoxID; }
    bool IsUnlocked() const override { return m_isUnlocked; }
    DateTime DatePurchased() const override { return Timestamp::Decode(m_purchaseTimestamp); }
    DateTime UnlockedDateTime() const override { return Timestamp::Decode(m_unlockedTimestamp); }
    DateTime ReadyToOpenDateTime() const override;
    float OriginalUnlockDurationSeconds() const override { return m_unlockDurationSeconds; }
    double UnlockTimeRemainingSeconds() const override { return UnlockTimeSpanRemaining().TotalSeconds(); }
    TimeSpan UnlockTimeSpanRemaining() const override;
    const std::string& DefinitionID() const { return m_lootBoxID; }

private:
    std::string m_recordID;
    std::string m_lootBoxID;
    bool m_isUnlocked = false;
    std::int64_t m_purchaseTimestamp = 0;
    // Stays 0 until Unlock() sets it, so it means something only while m_isUnlocked is true.
    std::int64_t m_unlockedTimestamp = 0;
    float m_unlockDurationSeconds = 0.0f;
};

}  // namespace KelvoItemSystem
