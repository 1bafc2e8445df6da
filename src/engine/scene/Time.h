#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/time/Clock.h"
#include "engine/core/time/DateTime.h"

/// The clocks outside the game. The host supplies them, so that a test can replace them.
class WallClock {
public:
    virtual ~WallClock() = default;

    /// Seconds since start-up; unlike the game's clocks it moves within a frame.
    virtual double RealSeconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// Local time less UTC at that instant.
    virtual TimeSpan UtcOffset(DateTime a_utc) const = 0;
};

/// The current world's clocks, in seconds. See Clock.
namespace Time {

inline constexpr float k_fixedDelta = Clock::k_fixedDeltaTime;

double Scaled();
float Delta();
double Fixed();
double Unscaled();
float UnscaledDelta();
double Real();
std::int64_t FrameCount();

float Scale();
void SetScale(float a_scale);
void SetMaximumDelta(float a_seconds);

DateTime UtcNow();
DateTime Now();
TimeSpan UtcOffset();
/// A time of unspecified kind is taken to be universal.
DateTime ToLocal(DateTime a_time);

}  // namespace Time
