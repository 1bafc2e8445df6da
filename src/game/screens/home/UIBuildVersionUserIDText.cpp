/*
 * Keeps a label up to date with the user id, writing a known id at start and each later one as it
 * is reported.
 */
#include "game/screens/home/UIBuildVersionUserIDText.h"

#include "engine/canvas/text/Text.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/screens/UIUtils.h"
#include "platform/consent/UserDetails.h"

REGISTER_TYPE(UIBuildVersionUserIDText);

void UIBuildVersionUserIDText::OnStart() {
    m_text = GetComponent<Text>();
    if (!m_text) return Log::Error("UIBuildVersionUserIDText needs a text component on its object, {0}", Name());
    // An id that is already known may not be reported again, so it is written before listening for
    // updates.
    if (UserDetails::HasUserId()) SetUserID(UserDetails::UserId());
    Object().AddComponent<UserDetails>().OnUserIdUpdated.Add(this, &UIBuildVersionUserIDText::SetUserID);
}

void UIBuildVersionUserIDText::SetUserID(const std::string& a_userId) {
    if (m_text) m_text->SetText(UIUtils::VersionAndUserID(a_userId));
}
