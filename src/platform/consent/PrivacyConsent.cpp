/*
 * Adds one to the stored session count on creation; with the default threshold of 2, the first
 * session stays quiet and the second asks.
 */
#include "platform/consent/PrivacyConsent.h"

#include "engine/core/math/Math.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"

REGISTER_TYPE(PrivacyConsent);

void PrivacyConsent::Describe(Fields<PrivacyConsent>& a_fields) {
    a_fields.Base<Component>().FIELD(SessionUntilConsentPrompt).METHOD(HasGivenConsent).METHOD(HasNotGivenConsent);
}

Multicast<>& PrivacyConsent::AskForConsent() {
    struct Request : Multicast<> {};
    return World::Service<Request>();
}

void PrivacyConsent::OnCreate() {
    // Adding 1.0 makes the sum a double, so the addition itself cannot overflow.
    m_currentSession = TruncateToInt(KelvoPlayerPrefs::GetInt(k_numSessionsKey) + 1.0);
    KelvoPlayerPrefs::SetInt(k_numSessionsKey, m_currentSession);
    if (CanAskForConsent()) AskForConsent()();
}
