/*
 * Declares a popup whose title, text and button label travel in one payload, so a caller of the
 * static Show needs no pointer to the popup.
 */
#pragma once

#include <string>

#include "ui/screens/KelvoScreenBase.h"

class KelvoTextPro;

/// A message with one button.
class UIGenericInfoPopup : public KelvoScreenBase {
public:
    struct PayloadData {
        std::string m_title;
        std::string m_contents;
        // Show leaves this alone; a payload built by hand can carry another label.
        std::string m_buttonText = "Ok";
    };

    static void Describe(Fields<UIGenericInfoPopup>& a_fields);

    /// Opens the popup with that message.
    static void Show(std::string a_title, std::string a_contents);

    void RefreshContent(const Boxed& a_payload) override;
    void OnButtonPressed();

private:
    Handle<KelvoTextPro> m_title;
    Handle<KelvoTextPro> m_content;
    Handle<KelvoTextPro> m_buttonText;
};
