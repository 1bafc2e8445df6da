/*
 * Converts between calendar dates, ticks counted from the first day of year 1, and text laid out
 * by a pattern. Parse and ToString both split the pattern into runs of one letter and use PartFor
 * to find the number a run stands for; other characters stand for themselves. Parse ends in
 * FromParts, which does the range checks.
 */
#include "engine/core/time/DateTime.h"

#include <chrono>

#include "engine/core/Format.h"

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days k_firstDay = chrono::year{1} / 1 / 1;

int* PartFor(char a_letter, DateTime::Parts& a_parts) {
    switch (a_letter) {
        case 'y': return &a_parts.year;
        case 'M': return &a_parts.month;
        case 'd': return &a_parts.day;
        case 'H': return &a_parts.hour;
        case 'm': return &a_parts.minute;
        case 's': return &a_parts.second;
        default: return nullptr;
    }
}

/// Takes the leading run of one letter off the pattern.
std::string_view TakeRun(std::string_view& a_pattern) {
    // Needs a pattern that is not empty. "yyyy-MM" gives "yyyy" and leaves "-MM".
    const std::string_view run = a_pattern.substr(0, a_pattern.find_first_not_of(a_pattern.front()));
    a_pattern.remove_prefix(run.size());
    return run;
}

bool Within(int a_value, int a_min, int a_max) {
    return a_value >= a_min && a_value <= a_max;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(const Parts& a_parts, Kind a_kind) {
    if (!Within(a_parts.year, 1, 9999) || !Within(a_parts.month, 1, 12) || !Within(a_parts.day, 1, 31) ||
        !Within(a_parts.hour, 0, 23) || !Within(a_parts.minute, 0, 59) || !Within(a_parts.second, 0, 59)) {
        return std::nullopt;
    }
    const auto date = chrono::year{a_parts.year} / a_parts.month / a_parts.day;
    // Catches days that the month lacks, such as 31 April, or 29 February outside a leap year.
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = (chrono::sys_days{date} - k_firstDay).count();
    // Day 2 of year 1 at 01:00 is one day on: (24 + 1) * 60 * 60 = 90000 seconds.
    const std::int64_t seconds = ((days * 24 + a_parts.hour) * 60 + a_parts.minute) * 60 + a_parts.second;
    return DateTime(seconds * TimeSpan::k_ticksPerSecond, a_kind);
}

std::optional<DateTime> DateTime::Parse(std::string_view a_text, std::string_view a_pattern) {
    Parts parts;
    while (!a_pattern.empty()) {
        const std::string_view run = TakeRun(a_pattern);
        std::string_view taken = a_text.substr(0, run.size());
        if (int* part = PartFor(run.front(), parts)) {
            // A single letter may take two digits, so "d" reads both "7" and "12", while "dd"
            // insists on two. Longer runs take exactly their own length.
            const std::string_view widest = a_text.substr(0, std::max<std::size_t>(run.size(), 2));
            taken = widest.substr(0, widest.find_first_not_of("0123456789"));
            if (taken.size() < run.size()) return std::nullopt;
            *part = ParseNumber<int>(taken).value_or(-1);
        } else if (taken != run) {
            return std::nullopt;
        }
        a_text.remove_prefix(taken.size());
    }
    // Text left over after the pattern makes the whole parse fail.
    return a_text.empty() ? FromParts(parts) : std::nullopt;
}

DateTime::Parts DateTime::ToParts() const {
    // The whole-number division drops the time of day, which TimeOfDay supplies below.
    const chrono::year_month_day date{k_firstDay + chrono::days{m_ticks / TimeSpan::k_ticksPerDay}};
    const TimeSpan time = TimeOfDay();
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            time.Hours(),
            time.Minutes(),
            time.Seconds()};
}

std::string DateTime::ToString(std::string_view a_pattern) const {
    Parts parts = ToParts();
    std::string text;
    while (!a_pattern.empty()) {
        const std::string_view run = TakeRun(a_pattern);
        const int* part = PartFor(run.front(), parts);
        // The run's length becomes a format of as many zeros, "00" for "MM".
        text += part ? ToText(*part, std::string(run.size(), '0')) : std::string(run);
    }
    return text;
}
