#include "items/inventory/Timestamp.h"

#include "engine/scene/Time.h"

namespace KelvoItemSystem::Timestamp {
namespace {

constexpr std::int64_t k_tickRange = std::int64_t{1} << 62;
constexpr std::int64_t k_localBit = INT64_MIN;

}  // namespace

std::int64_t Now() {
    return Time::UtcNow().Ticks() | k_localBit;
}

DateTime Decode(std::int64_t a_timestamp) {
    std::int64_t ticks = a_timestamp & (k_tickRange - 1);
    if ((a_timestamp & k_localBit) == 0) {
        return DateTime(ticks, (a_timestamp & k_tickRange) != 0 ? DateTime::Kind::Utc : DateTime::Kind::Unspecified);
    }
    // East of Greenwich, the first hours of the calendar lie before UTC's zero and are stored wrapped around.
    if (ticks > k_tickRange - TimeSpan::k_ticksPerDay) ticks -= k_tickRange;
    const DateTime utc(ticks, DateTime::Kind::Utc);
    return Time::ToLocal(utc) + TimeSpan{ticks - utc.Ticks()};
}

}  // namespace KelvoItemSystem::Timestamp
