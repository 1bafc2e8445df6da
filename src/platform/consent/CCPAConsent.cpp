/*
 * Keeps one decision for the whole run in a World service, and stores a new one before telling the
 * enabled listeners.
 */
#include "platform/consent/CCPAConsent.h"

REGISTER_TYPE(CCPAConsent);

namespace {

struct Consent {
    CCPAConsent::CCPADecision m_ccpaDecision{};
};

}  // namespace

CCPAConsent::CCPADecision CCPAConsent::UserCCPADecision() {
    return World::Service<Consent>().m_ccpaDecision;
}

void CCPAConsent::Decide(CCPADecision a_decision) {
    World::Service<Consent>().m_ccpaDecision = a_decision;
    NotifyListeners(&CCPAConsent::CCPAConsentUpdated, a_decision);
}
