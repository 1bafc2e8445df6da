#include <algorithm>
#include <stdexcept>

#include "engine/core/CallStack.h"
#include "engine/core/TypeName.h"
#include "foundation/core/KelvoCore.h"

namespace {

using TextEvent = Multicast<std::string_view, KelvoCore::Channels, bool> KelvoCore::LogEvents::*;

/// Tells the listeners, and says whether the log is to have it.
bool Announce(TextEvent a_event, std::string_view a_output, KelvoCore::Channels a_channels) {
    const bool active = KelvoCore::IsAnyLogChannelActive(a_channels);
    if (World::Exists()) (KelvoCore::Events().*a_event)(a_output, a_channels, active);
    return active;
}

void WriteLine(LogLevel a_level, TextEvent a_event, std::string_view a_output, KelvoCore::Channels a_channels) {
    if (Announce(a_event, a_output, a_channels)) Log::Write(a_level, a_output);
}

/// The log writes a line break as an escape, so a trace goes a line at a time to stay readable. The title, which may
/// hold outside text, stays one line.
void WriteTrace(LogLevel a_level, std::string_view a_title, const std::vector<std::string>& a_callStack) {
    if (!a_title.empty()) Log::Write(a_level, a_title);
    for (const std::string& function : a_callStack) Log::Write(a_level, function);
}

}  // namespace

KelvoCore::LogEvents& KelvoCore::Events() {
    return World::Service<LogEvents>();
}

void KelvoCore::Log(std::string_view a_output, Channels a_channels) {
    WriteLine(LogLevel::Info, &LogEvents::LogEvent, a_output, a_channels);
}

void KelvoCore::LogWarning(std::string_view a_output, Channels a_channels) {
    WriteLine(LogLevel::Warning, &LogEvents::LogWarningEvent, a_output, a_channels);
}

void KelvoCore::LogError(std::string_view a_output, Channels a_channels) {
    WriteLine(LogLevel::Error, &LogEvents::LogErrorEvent, a_output, a_channels);
}

void KelvoCore::LogException(const std::exception& a_exception, Channels a_channels) {
    const bool active = IsAnyLogChannelActive(a_channels);
    if (World::Exists()) Events().LogExceptionEvent(a_exception, a_channels, active);
    if (active) WriteTrace(LogLevel::Error, TypeName(typeid(a_exception)) + ": " + a_exception.what(), CallStack());
}

void KelvoCore::LogStackTrace(std::string_view a_title, Channels a_channels) {
    if (Announce(&LogEvents::LogWarningEvent, GetStackTrace(a_title, true), a_channels)) {
        WriteTrace(LogLevel::Warning, a_title, CallStack());
    }
}

std::string KelvoCore::GetStackTrace(std::string_view a_title, bool a_newLines) {
    std::string text(a_title);
    if (!text.empty() && a_newLines) text += '\n';
    for (const std::string& function : CallStack()) text += function + (a_newLines ? "\n" : ":::");
    return text;
}

void KelvoCore::Assert(bool a_condition, std::string_view a_message) {
    if (a_condition) return;
    const std::string failure = "ASSERT failed: " + std::string(a_message);
    LogError(failure);
    LogStackTrace("Stack Trace:");
    throw std::logic_error(failure);
}

void KelvoCore::SetLogChannelStatus(std::string_view a_name, bool a_active) {
    if (!Exists()) return;
    KelvoCore& core = *Get();
    const auto [entry, isNew] = core.m_dictLogChannels.try_emplace(std::string(a_name), core.m_logChannels.size());
    if (isNew) core.m_logChannels.push_back({entry->first});
    core.m_logChannels[entry->second].m_bActive = a_active;
}

bool KelvoCore::IsAnyLogChannelActive(Channels a_channels) {
    if (!Exists()) return true;
    if (a_channels.size() == 0) return IsAnyLogChannelActive({k_sDefaultChannel});
    return std::ranges::any_of(a_channels, [&core = *Get()](std::string_view a_name) {
        const auto entry = core.m_dictLogChannels.find(a_name);
        if (entry != core.m_dictLogChannels.end()) return core.m_logChannels[entry->second].m_bActive;
        SetLogChannelStatus(a_name, true);
        return true;
    });
}
