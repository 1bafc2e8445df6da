#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time/TimeSpan.h"

/// A date and time of day in ticks of 100 ns since the start of year 1. It stays within the years 1 to 9999:
/// arithmetic saturates. Comparisons ignore the kind. The present time comes from Time::Now and Time::UtcNow.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    struct Parts {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    static constexpr std::int64_t k_maxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t a_ticks, Kind a_kind = Kind::Unspecified)
        : m_ticks(std::clamp<std::int64_t>(a_ticks, 0, k_maxTicks)), m_kind(a_kind) {}

    static constexpr DateTime Max() { return DateTime(k_maxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000, Kind::Utc); }
    /// Nothing for a date or time that does not exist.
    static std::optional<DateTime> FromParts(const Parts& a_parts, Kind a_kind = Kind::Unspecified);
    /// Reads text laid out exactly as the pattern says; see ToString.
    static std::optional<DateTime> Parse(std::string_view a_text, std::string_view a_pattern);

    std::int64_t Ticks() const { return m_ticks; }
    Kind GetKind() const { return m_kind; }
    Parts ToParts() const;
    /// 0 is Sunday.
    int DayOfWeek() const { return static_cast<int>((m_ticks / TimeSpan::k_ticksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return {m_ticks % TimeSpan::k_ticksPerDay}; }
    DateTime Date() const { return *this - TimeOfDay(); }

    /// Runs of y, M, d, H, m and s give that part, padded with zeros to the run's length; the rest is copied.
    std::string ToString(std::string_view a_pattern = "MM/dd/yyyy HH:mm:ss") const;

    DateTime operator+(TimeSpan a_span) const { return DateTime(m_ticks + Bounded(a_span), m_kind); }
    DateTime operator-(TimeSpan a_span) const { return DateTime(m_ticks - Bounded(a_span), m_kind); }
    TimeSpan operator-(DateTime a_other) const { return {m_ticks - a_other.m_ticks}; }
    bool operator==(DateTime a_other) const { return m_ticks == a_other.m_ticks; }
    auto operator<=>(DateTime a_other) const { return m_ticks <=> a_other.m_ticks; }

private:
    static std::int64_t Bounded(TimeSpan a_span) { return std::clamp(a_span.ticks, -k_maxTicks, k_maxTicks); }

    std::int64_t m_ticks = 0;
    Kind m_kind = Kind::Unspecified;
};
