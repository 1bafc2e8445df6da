/*
 * Shows the version and the user id in one text and opens links from its buttons. Init uses an id
 * that is already known and also subscribes to updates, so a later id replaces the text.
 */
#include "game/screens/common/UISettingsScreen.h"

#include "engine/scene/SceneObject.h"
#include "game/screens/UIUtils.h"
#include "platform/consent/OpenLink.h"
#include "platform/consent/UserDetails.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UISettingsScreen);

void UISettingsScreen::Describe(Fields<UISettingsScreen>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_communityLink).FIELD(m_privacyPolicyLink).FIELD(m_termsOfServiceLink);
    a_fields.FIELD(m_userIDText);
    a_fields.METHOD(OnCommunityClicked).METHOD(OnPrivacyPolicyClicked).METHOD(OnTermsOfServiceClicked);
}

void UISettingsScreen::Init() {
    KelvoScreenBase::Init();
    // The version is written together with the id, so neither is set here until there is an id.
    if (UserDetails::HasUserId()) SetUserID(UserDetails::UserId());
    Object().AddComponent<UserDetails>().OnUserIdUpdated.Add(this, &UISettingsScreen::SetUserID);
}

void UISettingsScreen::SetUserID(const std::string& a_userId) {
    m_userIDText->SetText(UIUtils::VersionAndUserID(a_userId));
}

void UISettingsScreen::TryOpenLink(const std::string& a_link) {
    OpenLink(a_link);
}
