/*
 * Fills the popup's texts and wires its buttons to the owner's callback and to the two links. Init
 * has to run before an answer can reach the owner.
 */
#include "platform/consent/BootCCPAPopup.h"

#include <utility>

#include "platform/consent/OpenLink.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(BootCCPAPopup);

void BootCCPAPopup::Describe(Fields<BootCCPAPopup>& a_fields) {
    a_fields.Base<Component>().FIELD(m_title).FIELD(m_content).FIELD(m_noButtonText).FIELD(m_yesButtonText);
    a_fields.FIELD(m_privacyPolicyURL).FIELD(m_termsOfServiceURL);
    // The button handlers are described by name alongside the fields, so renaming one changes its
    // description too.
    a_fields.METHOD(OnOkButtonPressed).METHOD(OnCancelButtonPressed);
    a_fields.METHOD(OnTermsOfServiceButtonPressed).METHOD(OnPrivacyPolicyButtonPressed);
}

void BootCCPAPopup::Init(Callback<bool> a_responseCallback, const std::optional<CCPAPopupPayloadData>& a_popupPayload) {
    // A payload replaces all four texts; button texts left unset in it become "Ok" and "Cancel",
    // not the scene's.
    if (a_popupPayload) {
        m_title->SetText(a_popupPayload->m_title);
        m_content->SetText(a_popupPayload->m_contents);
        m_noButtonText->SetText(a_popupPayload->m_noButtonText);
        m_yesButtonText->SetText(a_popupPayload->m_yesButtonText);
    }
    // Replaced on every call, with or without a payload, so only the latest owner gets the answer.
    m_responseCallback = std::move(a_responseCallback);
}

void BootCCPAPopup::OnTermsOfServiceButtonPressed() const {
    OpenLink(m_termsOfServiceURL);
}

void BootCCPAPopup::OnPrivacyPolicyButtonPressed() const {
    OpenLink(m_privacyPolicyURL);
}
