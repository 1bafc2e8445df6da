/*
 * Declares a component that ties two widget groups, for consent and for the user's identifier, to
 * the platform components behind them. The widget classes and UserDetails are only
 * forward-declared here, so code that follows those handles needs their own headers.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/consent/CCPAConsent.h"

class Dropdown;
class InputField;
class Text;
class UserDetails;

namespace KelvoPlatform::Testing {

/// Sets and shows the consent to data use, and the user's identifier.
class PlatformSetup final : public Component {
public:
    static void Describe(Fields<PlatformSetup>& a_fields);

    // Static, so it cannot reach the handles below; showing a decision is left to
    // DisplayUsersDataUsageDecision.
    static void SetDataUsageDecision(CCPAConsent::CCPADecision a_decision);
    void OnDataUsageDecisionUpdated(int a_index) const;
    void OnSetUserId() const;
    void DisplayUsersDataUsageDecision(CCPAConsent::CCPADecision a_decision) const;
    void DisplayUserID(const std::string& a_id) const;

private:
    void OnStart() override;

    Handle<Dropdown> m_dataUsageOptions;
    Handle<Text> m_dataUsageDecision;
    Handle<Text> m_currentUserId;
    Handle<InputField> m_userIdInput;

    Handle<CCPAConsent> m_ccpaComponent;
    Handle<UserDetails> m_userDetails;
};

}  // namespace KelvoPlatform::Testing
