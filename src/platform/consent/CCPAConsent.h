#pragma once

#include "engine/core/Multicast.h"
#include "platform/consent/ListenerComponent.h"

/// The player's decision on the use of their data. It is not stored: every run starts with None.
class CCPAConsent : public ListenerComponent<CCPAConsent> {
public:
    NESTED_ENUM(CCPADecision, None, DontLimitDataUse, LimitedDataUse);

    static void DontLimitDataUse() { Decide(CCPADecision::DontLimitDataUse); }
    static void LimitDataUse() { Decide(CCPADecision::LimitedDataUse); }
    static bool HasCCPADecision() { return UserCCPADecision() != CCPADecision::None; }
    static CCPADecision UserCCPADecision();

    Multicast<CCPADecision> CCPAConsentUpdated;

private:
    static void Decide(CCPADecision a_decision);
};
