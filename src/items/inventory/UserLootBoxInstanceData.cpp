/*
 * Keeps a loot box's timer as a start time and a length, not as a running countdown. Unlock()
 * stamps the start and skipping shortens the length. The ready date and the time left are worked
 * out from both on each request.
 */
#include "items/inventory/UserLootBoxInstanceData.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace KelvoItemSystem {

UserLootBoxInstanceData::UserLootBoxInstanceData(std::string a_recordID, std::string a_lootBoxID,
                                                 float a_durationSeconds, bool a_unlock)
    : m_recordID(std::move(a_recordID)),
      m_lootBoxID(std::move(a_lootBoxID)),
      m_purchaseTimestamp(Timestamp::Now()),
      m_unlockDurationSeconds(a_durationSeconds) {
    if (a_unlock) Unlock();
}

void UserLootBoxInstanceData::Describe(Fields<UserLootBoxInstanceData>& a_fields) {
    a_fields.FIELD(m_recordID).FIELD(m_lootBoxID).FIELD(m_isUnlocked).FIELD(m_purchaseTimestamp);
    a_fields.FIELD(m_unlockedTimestamp).FIELD(m_unlockDurationSeconds);
}

void UserLootBoxInstanceData::Unlock() {
    m_isUnlocked = true;
    m_unlockedTimestamp = Timestamp::Now();
}

void UserLootBoxInstanceData::SkipUnlockTimer(float a_seconds) {
    if (m_isUnlocked) {
        // The shorter duration brings the ready date forward: 3600 s less 600 leaves 3000, so the
        // box is ready ten minutes sooner.
        m_unlockDurationSeconds -= a_seconds;
    } else {
        Log::Warning("SkipUnlockTimer() called when LootBox is not currently Unlocked yet.");
    }
}

DateTime UserLootBoxInstanceData::ReadyToOpenDateTime() const {
    if (m_isUnlocked) return UnlockedDateTime() + TimeSpan::FromSeconds(m_unlockDurationSeconds);
    Log::Error(
        "Requesting ReadyToOpenDateTime for LootBox that is still locked. Needs to be unlocked before we can know the "
        "ReadyToOpenTime");
    // The farthest date keeps a locked box from passing for ready when a caller compares it with
    // the current time.
    return DateTime::Max();
}

TimeSpan UserLootBoxInstanceData::UnlockTimeSpanRemaining() const {
    // A ready date that has passed gives a negative span, which is raised to zero.
    return std::max(ReadyToOpenDateTime() - Time::Now(), TimeSpan{});
}

}  // namespace KelvoItemSystem
