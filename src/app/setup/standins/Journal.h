#pragma once

#include <cstdint>
#include <mutex>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/data/Json.h"

class WallClock;

/// A file of JSON lines in which a stand-in notes what it would have sent. When it is full it becomes NAME.old, so at
/// most twice the cap is kept. Any thread may write; a line that cannot be written is lost, silently, because the log
/// itself ends up here.
class Journal {
public:
    static constexpr std::uintmax_t k_defaultCap = 512 * 1024;  ///< bytes

    Journal(Path a_file, const WallClock& a_clock, std::uintmax_t a_cap = k_defaultCap);

    /// One line: the time, what was asked for, and the details.
    void Append(std::string_view a_call, Json::Object a_details = {});
    /// Makes the file if need be.
    bool IsWritable();

private:
    Path m_file;
    const WallClock& m_clock;
    std::uintmax_t m_cap;
    std::mutex m_mutex;
};
