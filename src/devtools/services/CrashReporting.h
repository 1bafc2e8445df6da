#pragma once

#include "engine/scene/Component.h"

class Text;

namespace KelvoPlatform::Testing {

/// Goes wrong in several ways, on purpose, to make the crash reporter report.
class CrashReporting final : public Component {
public:
    static void Describe(Fields<CrashReporting>& a_fields);

    // The frame loop logs these and goes on.
    void InvalidOperationException() const;
    void ThrowNonFatalException() const;
    void NullReferenceException() const;

    // These end the program.
    void ThreadException() const;
    void AccessViolation() const;

    void LogToCrashReporter() const;
    void SetCrashReporterKey() const;
    void SetUserId() const;

private:
    Handle<SceneObject> m_nullSceneObject;  ///< leave it empty
    Handle<Text> m_userId;
    Handle<Text> m_customLogMessage;
    Handle<Text> m_customKey;
    Handle<Text> m_customValue;
};

}  // namespace KelvoPlatform::Testing
