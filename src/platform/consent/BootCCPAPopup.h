#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class KelvoTextPro;

/// The terms popup of the boot scene. It only hands on the answer: its owner shows and hides it.
class BootCCPAPopup : public Component {
public:
    struct CCPAPopupPayloadData {
        std::string m_title;
        std::string m_contents;
        std::string m_yesButtonText = "Ok";
        std::string m_noButtonText = "Cancel";
    };

    static void Describe(Fields<BootCCPAPopup>& a_fields);

    /// Without a payload the scene's texts stay.
    void Init(Callback<bool> a_responseCallback, const std::optional<CCPAPopupPayloadData>& a_popupPayload = {});
    void OnOkButtonPressed() const { ClosePopup(true); }
    void OnCancelButtonPressed() const { ClosePopup(false); }
    void ClosePopup(bool a_decisionState) const { m_responseCallback(a_decisionState); }
    void OnTermsOfServiceButtonPressed() const;
    void OnPrivacyPolicyButtonPressed() const;

    Callback<bool> m_responseCallback;

private:
    Handle<KelvoTextPro> m_title;
    Handle<KelvoTextPro> m_content;
    Handle<KelvoTextPro> m_noButtonText;
    Handle<KelvoTextPro> m_yesButtonText;
    std::string m_privacyPolicyURL;  ///< both as OpenLink takes them
    std::string m_termsOfServiceURL;
};
