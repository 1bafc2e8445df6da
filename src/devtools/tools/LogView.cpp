/*
 * Keeps the newest log lines in a queue as long as the number of Text rows, and copies them to the
 * rows in each late update. Hear fills the queue and OnLateUpdate reads it, both under m_mutex.
 */
#include "devtools/tools/LogView.h"

#include <algorithm>

#include "engine/canvas/text/Text.h"
#include "engine/scene/SceneObject.h"

REGISTER_TYPE(LogView);

namespace {

Color ColorOf(LogLevel a_level) {
    if (a_level == LogLevel::Info) return {0.8f, 0.85f, 0.95f};
    return a_level == LogLevel::Warning ? Color{1.0f, 0.78f, 0.24f} : Color{1.0f, 0.45f, 0.4f};
}

}  // namespace

void LogView::Describe(Fields<LogView>& a_fields) {
    a_fields.Base<Component>().FIELD(m_lowestLevel);
}

void LogView::OnCreate() {
    // Counted before listening starts, since Hear trims the queue to this number.
    m_rowCount = GetComponentsInChildren<Text>().size();
    m_listener.emplace([this](LogLevel a_level, std::string_view a_text) { Hear(a_level, a_text); });
}

void LogView::Hear(LogLevel a_level, std::string_view a_text) {
    if (a_level < m_lowestLevel) return;
    const std::scoped_lock lock(m_mutex);
    // Only the first line of a message is kept, so one message fills one row.
    m_lines.push_back({a_level, std::string(a_text.substr(0, a_text.find('\n')))});
    if (m_lines.size() > m_rowCount) m_lines.pop_front();
}

void LogView::OnLateUpdate() {
    std::unique_lock lock(m_mutex);
    const std::deque<Line> lines = m_lines;
    // Released before the Texts are touched, so threads that log do not wait for them.
    lock.unlock();

    const auto rows = GetComponentsInChildren<Text>();
    for (std::size_t i = 0; i < std::min(lines.size(), rows.size()); ++i) {
        rows[i]->SetText(lines[i].text);
        rows[i]->SetColor(ColorOf(lines[i].level));
    }
}
