#pragma once

#include <string_view>

#include "engine/core/Multicast.h"
#include "engine/scene/Component.h"

/// Counts a session each time it is created, and asks for a consent prompt from a given session on.
class PrivacyConsent : public Component {
public:
    static constexpr std::string_view k_numSessionsKey = "AdSessions";

    static void Describe(Fields<PrivacyConsent>& a_fields);
    static Multicast<>& AskForConsent();

    bool CanAskForConsent() const { return m_currentSession >= SessionUntilConsentPrompt; }
    // This platform keeps no answer.
    void HasGivenConsent() {}
    void HasNotGivenConsent() {}

    int SessionUntilConsentPrompt = 2;

private:
    void OnCreate() override;

    int m_currentSession = 0;
};
