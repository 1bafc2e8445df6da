#pragma once

#include <array>
#include <string_view>

#include "engine/core/data/Codec.h"
#include "engine/core/time/DateTime.h"

namespace KelvoItemSystem {

/// A local time that data holds as day-first text: {"m_dateTimeString": "05/06/2021 09:05"}.
class UDateTime {
public:
    static constexpr std::string_view c_dateFormatString = "dd/MM/yyyy HH:mm";
    static constexpr std::array<std::string_view, 2> c_dateFormatParseStrings{c_dateFormatString, "d/M/yyyy H:m"};

    UDateTime() = default;
    UDateTime(::DateTime a_time) : m_dateTime(a_time) {}

    ::DateTime DateTime() const { return m_dateTime; }
    operator ::DateTime() const { return m_dateTime; }

private:
    ::DateTime m_dateTime;
};

}  // namespace KelvoItemSystem

/// Text in any other form reads as the earliest time.
DECLARE_CODEC(KelvoItemSystem::UDateTime);
