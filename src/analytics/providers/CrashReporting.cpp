/*
 * Starts the crash reporter once its dependencies are resolved, and feeds it log messages,
 * exceptions, analytics events and keys. The check answers on a worker, so PrepareCrashReporter
 * posts the result to the main thread, where CrashReporterReady initialises the reporter and
 * installs two listeners. Both lead to OnLogEvent.
 */
#include <thread>

#include "analytics/KelvoAnalytics.h"
#include "analytics/crash/ServicesDependencyCheck.h"
#include "foundation/core/KelvoCore.h"

void KelvoAnalytics::PrepareCrashReporter() {
    KelvoCore::Get();  // a worker can post to the core, but cannot create it
    // A handle and not a bare pointer, because this object may be gone when the posted call runs;
    // it is tested there before use.
    ServicesDependencyCheck::StartDependencyCheck([self = Handle(this)](bool a_success) {
        KelvoCore::ExecuteOnMainThread([self, a_success] {
            if (!a_success)
                return KelvoCore::LogError("KelvoAnalytics[Crash]: Could not resolve all crash reporter dependencies.");
            if (self) self->CrashReporterReady();
        });
    });
}

void KelvoAnalytics::CrashReporterReady() {
    if (!m_crashReporter) return;
    m_crashReporter->Initialize();
    // Runs on the main thread, so the id captured here is that thread's, and log messages from
    // other threads are ignored. The exception listener below has no such filter.
    m_logListener.emplace(
        [this, mainThread = std::this_thread::get_id()](LogLevel a_level, std::string_view a_message) {
            if (std::this_thread::get_id() == mainThread) OnLogEvent(a_level, a_message);
        });
    m_exceptionListener.emplace([this](std::string_view a_message) { OnLogEvent(LogLevel::Exception, a_message); });
}

void KelvoAnalytics::OnLogEvent(LogLevel a_level, std::string_view a_message) const {
    const auto leaveBreadcrumb = [&](bool a_captured, std::string_view a_format) {
        // Uses m_crashReporter without a null test because the listeners are installed only after
        // CrashReporterReady has made one. A level that is switched off is not even formatted.
        if (a_captured) m_crashReporter->LogBreadcrumb(Format(a_format, a_message));
    };
    switch (a_level) {
        case LogLevel::Info: return leaveBreadcrumb(CaptureDebugLogs, "Log: {0}");
        case LogLevel::Warning: return leaveBreadcrumb(CaptureWarningLogs, "Warning: {0}");
        case LogLevel::Error: return leaveBreadcrumb(CaptureErrorLogs, "Error: {0}");
        case LogLevel::Exception:
            if (CaptureExceptions) m_crashReporter->RecordException(a_message);
    }
}

void KelvoAnalytics::LogCrashBreadcrumb(std::string_view a_eventName, const TextParameters* a_parameters) {
    if (!CaptureAnalyticsEvents) return;
    if (!a_parameters) return LogToCrashReporter(Format("Analytics Event Push: {0} -> null", a_eventName));

    std::string entries;
    // Item "Tyre" and Cost "300" become "Item: Tyre, Cost: 300".
    for (const auto& [key, value] : *a_parameters) entries += (entries.empty() ? "" : ", ") + key + ": " + value;
    LogToCrashReporter(Format("Analytics Event Push: {0} -> {1}", a_eventName, entries));
    // The keys do not carry the event's name, so two events with a "Currency" parameter write to
    // the same key.
    for (const auto& [key, value] : *a_parameters) SetCrashReporterKey(key, value);
}

void KelvoAnalytics::LogToCrashReporter(std::string_view a_message) {
    if (m_crashReporter) m_crashReporter->LogBreadcrumb(a_message);
}

void KelvoAnalytics::SetCrashReporterKey(std::string_view a_key, std::string_view a_value) {
    if (m_crashReporter) m_crashReporter->SetCustomKey(a_key, a_value);
}

void KelvoAnalytics::SetCrashReporterUserId(std::string_view a_userId) {
    // An empty id is ignored, so it cannot be used to clear an earlier one.
    if (m_crashReporter && !a_userId.empty()) m_crashReporter->SetUserId(a_userId);
}

void KelvoAnalytics::LogCrashReporterTag(std::string_view a_message) {
    ::Log::Info("[Crash reporter] {0}", a_message);
}
