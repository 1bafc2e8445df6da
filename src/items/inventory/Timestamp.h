#pragma once

#include <cstdint>

#include "engine/core/time/DateTime.h"

/// Times as the inventory file holds them: two bits of kind above 62 bits of ticks, which for a local time are UTC's.
namespace KelvoItemSystem::Timestamp {

std::int64_t Now();
DateTime Decode(std::int64_t a_timestamp);

}  // namespace KelvoItemSystem::Timestamp
