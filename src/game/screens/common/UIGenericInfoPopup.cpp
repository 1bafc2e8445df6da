/*
 * Shows a message popup: Show packs the texts into a payload and opens the popup by name,
 * RefreshContent puts the payload into the labels, and the button closes the popup by the same
 * name.
 */
#include "game/screens/common/UIGenericInfoPopup.h"

#include <utility>

#include "game/screens/UIUtils.h"
#include "ui/screens/KelvoScreenManager.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UIGenericInfoPopup);

void UIGenericInfoPopup::Describe(Fields<UIGenericInfoPopup>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_title).FIELD(m_content).FIELD(m_buttonText).METHOD(OnButtonPressed);
}

void UIGenericInfoPopup::Show(std::string a_title, std::string a_contents) {
    // The third member keeps its default, so the button reads "Ok".
    UIUtils::Screens().OpenPopup(PopupNames::GenericInfo, PayloadData{std::move(a_title), std::move(a_contents)});
}

void UIGenericInfoPopup::RefreshContent(const Boxed& a_payload) {
    KelvoScreenBase::RefreshContent(a_payload);
    const auto* message = a_payload.Find<PayloadData>();
    // Without a message the three labels are left as they were.
    if (!message) return;
    m_title->SetText(message->m_title);
    m_content->SetText(message->m_contents);
    m_buttonText->SetText(message->m_buttonText);
}

void UIGenericInfoPopup::OnButtonPressed() {
    UIUtils::Screens().ClosePopup(PopupNames::GenericInfo);
}
