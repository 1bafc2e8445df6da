#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

/// Records the log. An error or exception that the test has not taken by the end fails it. What is read includes the
/// reports of every write asked for so far, which the saving thread may give.
class LogCapture {
public:
    LogCapture() = default;
    ~LogCapture();

    /// Whether a line of any level contains the text. Such lines are taken.
    bool Take(std::string_view a_text);
    /// Takes every error and exception.
    std::vector<std::string> TakeErrors();

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    std::mutex m_mutex;
    std::vector<Line> m_lines;
    Log::Listener m_listener{[this](LogLevel a_level, std::string_view a_text) {
        const std::scoped_lock lock(m_mutex);
        m_lines.push_back({a_level, std::string(a_text)});
    }};
};
