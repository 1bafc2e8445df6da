/*
 * Produces failures of different kinds and sends test data to the crash reporter. Each failing
 * method first logs a line through Reporter, since nothing after the failure runs. The remaining
 * methods pass the text of their labels to the reporter and return normally.
 */
#include "devtools/services/CrashReporting.h"

#include <csignal>
#include <stdexcept>
#include <thread>

#include "analytics/KelvoAnalytics.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace KelvoPlatform::Testing {

REGISTER_TYPE(CrashReporting);

namespace {

/// This page may be opened before any other has set the service up.
KelvoAnalytics& Reporter() {
    // Calling Create at each use, and not keeping the result, lets any button be the first one
    // pressed.
    return *KelvoAnalytics::Create();
}

}  // namespace

void CrashReporting::Describe(Fields<CrashReporting>& a_fields) {
    a_fields.Base<Component>().FIELD(m_nullSceneObject).FIELD(m_userId).FIELD(m_customLogMessage);
    a_fields.FIELD(m_customKey).FIELD(m_customValue);
    a_fields.METHOD(InvalidOperationException).METHOD(ThrowNonFatalException).METHOD(NullReferenceException);
    a_fields.METHOD(ThreadException).METHOD(AccessViolation);
    a_fields.METHOD(LogToCrashReporter).METHOD(SetCrashReporterKey).METHOD(SetUserId);
}

void CrashReporting::InvalidOperationException() const {
    Reporter().LogToCrashReporter("Null Reference");
    throw std::logic_error("Uncaught exception created from UI.");
}

void CrashReporting::ThrowNonFatalException() const {
    Reporter().LogToCrashReporter("Non-fatal");
    throw std::runtime_error("Test Exception");
}

void CrashReporting::NullReferenceException() const {
    Reporter().LogToCrashReporter("Null Reference");
    // The failure comes from using the empty handle. If an object were assigned, it would only be
    // moved and nothing would go wrong.
    m_nullSceneObject->GetTransform().SetPosition({});
}

void CrashReporting::ThreadException() const {
    Reporter().LogToCrashReporter("Thread Exception");
    // An exception that leaves a thread's function calls std::terminate, so no handler around this
    // call can catch it. The join makes the caller wait for the thread; destroying a joinable
    // std::thread would itself terminate the program.
    std::thread([] { throw std::runtime_error("Exception on a thread :/"); }).join();
}

void CrashReporting::AccessViolation() const {
    Reporter().LogToCrashReporter("AccessViolation");
    // Raises the signal directly, so the result doesn't depend on what a bad memory access happens
    // to do.
    std::raise(SIGSEGV);
}

void CrashReporting::LogToCrashReporter() const {
    Reporter().LogToCrashReporter(m_customLogMessage->GetText());
}

void CrashReporting::SetCrashReporterKey() const {
    Reporter().SetCrashReporterKey(m_customKey->GetText(), m_customValue->GetText());
}

void CrashReporting::SetUserId() const {
    Reporter().SetCrashReporterUserId(m_userId->GetText());
}

}  // namespace KelvoPlatform::Testing
