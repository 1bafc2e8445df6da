/*
 * Read-only views of owned items and loot boxes, handed out so that callers can name a record
 * without changing it. The shared handles keep a record readable after the inventory drops it, so
 * holding one does not prove that it is still owned.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/time/DateTime.h"

namespace KelvoItemSystem {

/// What a caller holds to name an owned item.
class IOwnedItemRecord {
public:
    virtual ~IOwnedItemRecord() = default;
    virtual const std::string& RecordID() const = 0;
    virtual const std::string& ItemID() const = 0;
    virtual DateTime DatePurchased() const = 0;
    // Class name under which the inventory searches for the record, so it must match the entry the
    // instance was added to.
    virtual const std::string& ItemType() const = 0;
};

class IOwnedLootBoxRecord {
public:
    virtual ~IOwnedLootBoxRecord() = default;
    virtual const std::string& RecordID() const = 0;
    virtual const std::string& LootBoxID() const = 0;
    /// Whether its timer has been started.
    virtual bool IsUnlocked() const = 0;
    virtual DateTime DatePurchased() const = 0;
    virtual DateTime UnlockedDateTime() const = 0;
    virtual DateTime ReadyToOpenDateTime() const = 0;
    /// Less whatever has been skipped.
    virtual float OriginalUnlockDurationSeconds() const = 0;
    virtual double UnlockTimeRemainingSeconds() const = 0;
    virtual TimeSpan UnlockTimeSpanRemaining() const = 0;
};

using OwnedItem = std::shared_ptr<const IOwnedItemRecord>;
using OwnedLootBox = std::shared_ptr<const IOwnedLootBoxRecord>;

}  // namespace KelvoItemSystem
