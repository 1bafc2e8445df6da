#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

/// Shows the log's latest lines in the Texts below its object, for the scenes whose results go to the log.
class LogView final : public Component {
public:
    static void Describe(Fields<LogView>& a_fields);

    /// Listening before the scene's other components write anything.
    int ExecutionOrder() const override { return -1000; }

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void Hear(LogLevel a_level, std::string_view a_text);

    LogLevel m_lowestLevel = LogLevel::Info;

    std::size_t m_rowCount = 0;
    std::mutex m_mutex;  ///< any thread may log
    std::deque<Line> m_lines;
    std::optional<Log::Listener> m_listener;
};
