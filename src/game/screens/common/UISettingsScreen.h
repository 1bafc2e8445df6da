#pragma once

#include <string>

#include "ui/screens/KelvoScreenBase.h"

class KelvoTextPro;

/// The version, the user id and three links, as a whole screen. It has no screen name, so the game never opens it.
class UISettingsScreen : public KelvoScreenBase {
public:
    static void Describe(Fields<UISettingsScreen>& a_fields);

    void Init() override;
    void SetUserID(const std::string& a_userId);

    void OnCommunityClicked() { TryOpenLink(m_communityLink); }
    void OnPrivacyPolicyClicked() { TryOpenLink(m_privacyPolicyLink); }
    void OnTermsOfServiceClicked() { TryOpenLink(m_termsOfServiceLink); }
    static void TryOpenLink(const std::string& a_link);

private:
    std::string m_communityLink;
    std::string m_privacyPolicyLink;
    std::string m_termsOfServiceLink;
    Handle<KelvoTextPro> m_userIDText;
};
