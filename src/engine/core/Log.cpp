#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/ScopeExit.h"
#include "engine/core/TypeName.h"

namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::vector<const Log::Listener::Function*> listeners;
    LogLevel consoleLevel = LogLevel::Warning;
    bool notifying = false;
};

LogState& State() {
    static LogState s_state;
    return s_state;
}

}  // namespace

void Log::Write(LogLevel a_level, std::string_view a_message) {
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    if (a_level >= state.consoleLevel) std::fputs(Format("[{0}] {1}\n", a_level, a_message).c_str(), stderr);
    if (std::exchange(state.notifying, true)) return;
    const ScopeExit done([&state] { state.notifying = false; });
    for (const auto* listener : std::vector(state.listeners)) {
        if (std::ranges::count(state.listeners, listener)) (*listener)(a_level, a_message);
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
