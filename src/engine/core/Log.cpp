/*
 * Turns each message into one escaped line, prints it to standard error if its level is high
 * enough, and passes it to the registered listeners. One mutex guards the shared state and stays
 * held while listeners run, so a listener's destructor on another thread waits until the call is
 * over. Listeners are registered by the address of their function, which therefore has to stay put
 * while they live.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/ScopeExit.h"
#include "engine/core/TypeName.h"

namespace {

struct LogState {
    // Recursive because a listener may itself log, or create and destroy listeners, on the thread
    // that already holds it.
    std::recursive_mutex mutex;
    std::vector<const Log::Listener::Function*> listeners;
    LogLevel consoleLevel = LogLevel::Warning;
    bool notifying = false;
};

LogState& State() {
    static LogState s_state;
    return s_state;
}

constexpr unsigned char k_delete = 0x7F;
/// UTF-8 writes the controls U+0080 to U+009F as this byte followed by 0x80 to 0x9F.
constexpr unsigned char k_latinControlLead = 0xC2;
constexpr unsigned char k_lastLatinControl = 0x9F;

bool IsControl(unsigned char a_byte) {
    // The byte has to be unsigned: as a signed char, UTF-8 bytes from 0x80 up would be negative
    // and count as controls.
    return a_byte < ' ' || a_byte == k_delete;
}

bool IsLatinControl(std::string_view a_text, std::size_t a_at) {
    return static_cast<unsigned char>(a_text[a_at]) == k_latinControlLead && a_at + 1 < a_text.size() &&
           static_cast<unsigned char>(a_text[a_at + 1]) >= 0x80 &&
           static_cast<unsigned char>(a_text[a_at + 1]) <= k_lastLatinControl;
}

std::string ControlEscape(unsigned char a_byte) {
    switch (a_byte) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: return "\\x" + ToText(static_cast<int>(a_byte), "X2");
    }
}

/// The text with each control character as an escape, such as "\n", "\x1B" or, for one of Unicode's, "\u009B".
std::string Escape(std::string_view a_text) {
    std::string escaped;
    escaped.reserve(a_text.size());
    for (std::size_t at = 0; at < a_text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(a_text[at]);
        if (IsLatinControl(a_text, at)) {
            escaped += "\\u" + ToText(static_cast<int>(static_cast<unsigned char>(a_text[++at])), "X4");
        } else if (IsControl(byte)) {
            escaped += ControlEscape(byte);
        } else {
            escaped += a_text[at];
        }
    }
    return escaped;
}

}  // namespace

void Log::Write(LogLevel a_level, std::string_view a_message) {
    const std::string line = Escape(a_message);
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    if (a_level >= state.consoleLevel) std::fputs(Format("[{0}] {1}\n", a_level, line).c_str(), stderr);
    // A line logged from inside a listener stops here, after the console, which prevents endless
    // recursion.
    if (std::exchange(state.notifying, true)) return;
    const ScopeExit done([&state] { state.notifying = false; });
    // Goes through a copy, as a listener may add or remove others; the count then skips those
    // removed since the copy was taken.
    for (const auto* listener : std::vector(state.listeners)) {
        if (std::ranges::count(state.listeners, listener)) (*listener)(a_level, line);
    }
}

void Log::Exception(const std::exception& a_exception) {
    Write(LogLevel::Exception, "{0}: {1}", TypeName(typeid(a_exception)), a_exception.what());
}

void Log::SetConsoleLevel(LogLevel a_level) {
    const std::scoped_lock lock(State().mutex);
    State().consoleLevel = a_level;
}

Log::Listener::Listener(Function a_function) : m_function(std::move(a_function)) {
    const std::scoped_lock lock(State().mutex);
    State().listeners.push_back(&m_function);
}

Log::Listener::~Listener() {
    const std::scoped_lock lock(State().mutex);
    std::erase(State().listeners, &m_function);
}
