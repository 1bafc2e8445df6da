/*
 * Converts between a signed count of ticks and seconds, hours, days or clock parts. FromHours and
 * FromDays pass through FromSeconds, where out-of-range values are clamped, while the operators
 * work on the raw count and do not saturate.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

/// A length of time in ticks of 100 ns, which reach some 29,000 years either way.
struct TimeSpan {
    static constexpr std::int64_t k_ticksPerSecond = 10'000'000;
    static constexpr std::int64_t k_ticksPerMinute = 60 * k_ticksPerSecond;
    static constexpr std::int64_t k_ticksPerHour = 60 * k_ticksPerMinute;
    static constexpr std::int64_t k_ticksPerDay = 24 * k_ticksPerHour;

    std::int64_t ticks = 0;

    /// Saturates far beyond the calendar's range; NaN gives zero.
    static constexpr TimeSpan FromSeconds(double a_seconds) {
        // Below the 64-bit maximum of about 9.22e18, so the cast cannot overflow and two clamped
        // spans can still be added.
        constexpr double k_limit = 4e18;
        // NaN is unequal to itself. It has to leave here, because a clamp lets it through and
        // casting it to an integer is undefined.
        if (a_seconds != a_seconds) return {};
        return {static_cast<std::int64_t>(std::clamp(a_seconds * k_ticksPerSecond, -k_limit, k_limit))};
    }
    static constexpr TimeSpan FromHours(double a_hours) { return FromSeconds(a_hours * 3600.0); }
    static constexpr TimeSpan FromDays(double a_days) { return FromSeconds(a_days * 86400.0); }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / k_ticksPerSecond; }

    /// The parts of "days.hours:minutes:seconds.milliseconds".
    constexpr int Days() const { return static_cast<int>(ticks / k_ticksPerDay); }
    // Division truncates toward zero, so the parts of a negative span are negative or zero: -90
    // minutes gives -1 hour and -30 minutes.
    constexpr int Hours() const { return static_cast<int>(ticks / k_ticksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / k_ticksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / k_ticksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / (k_ticksPerSecond / 1000) % 1000); }

    constexpr TimeSpan operator+(TimeSpan a_other) const { return {ticks + a_other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan a_other) const { return {ticks - a_other.ticks}; }
    constexpr TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};
