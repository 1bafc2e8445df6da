/*
 * Lets a tester set the data usage decision and the user id, and shows the current ones. Input
 * goes to the static functions of CCPAConsent and UserDetails, and the labels are written from
 * stored values at the start and from update events later. The labels thus show what those
 * components report, not what was entered.
 */
#include "devtools/services/PlatformSetup.h"

#include "devtools/services/Dropdowns.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "platform/consent/UserDetails.h"

namespace KelvoPlatform::Testing {

REGISTER_TYPE(PlatformSetup);

using Decision = CCPAConsent::CCPADecision;

void PlatformSetup::Describe(Fields<PlatformSetup>& a_fields) {
    a_fields.Base<Component>().FIELD(m_dataUsageOptions).FIELD(m_dataUsageDecision).FIELD(m_currentUserId);
    a_fields.FIELD(m_userIdInput).METHOD(OnSetUserId);
}

void PlatformSetup::OnStart() {
    m_dataUsageOptions->OnValueChanged().Add(this, &PlatformSetup::OnDataUsageDecisionUpdated);
    ListNamesOf<Decision>(*m_dataUsageOptions);

    m_ccpaComponent = Object().AddComponent<CCPAConsent>();
    // A decision made earlier is shown directly, because the subscription below covers only
    // updates from then on. Without one, the label keeps its text.
    if (CCPAConsent::HasCCPADecision()) DisplayUsersDataUsageDecision(CCPAConsent::UserCCPADecision());
    m_ccpaComponent->CCPAConsentUpdated.Add(this, &PlatformSetup::DisplayUsersDataUsageDecision);

    m_userDetails = Object().AddComponent<UserDetails>();
    if (UserDetails::HasUserId()) DisplayUserID(UserDetails::UserId());
    m_userDetails->OnUserIdUpdated.Add(this, &PlatformSetup::DisplayUserID);
}

void PlatformSetup::SetDataUsageDecision(Decision a_decision) {
    // A decision that matches neither test changes nothing.
    if (a_decision == Decision::DontLimitDataUse) CCPAConsent::DontLimitDataUse();
    if (a_decision == Decision::LimitedDataUse) CCPAConsent::LimitDataUse();
}

void PlatformSetup::OnDataUsageDecisionUpdated(int a_index) const {
    // The index is cast unchecked, so the enum's values must count up from 0 in the order listed.
    SetDataUsageDecision(static_cast<Decision>(a_index));
}

void PlatformSetup::OnSetUserId() const {
    UserDetails::SetId(m_userIdInput->GetText());
}

void PlatformSetup::DisplayUsersDataUsageDecision(Decision a_decision) const {
    m_dataUsageDecision->SetText(EnumName(a_decision));
}

void PlatformSetup::DisplayUserID(const std::string& a_id) const {
    // An empty id gets a visible message, where the label would otherwise look blank.
    m_currentUserId->SetText(a_id.empty() ? "Invalid user id" : a_id);
}

}  // namespace KelvoPlatform::Testing
