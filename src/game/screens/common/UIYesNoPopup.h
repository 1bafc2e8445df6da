#pragma once

#include <optional>
#include <string>

#include "items/model/ItemCostData.h"
#include "ui/screens/KelvoScreenBase.h"

class KelvoImage;
class KelvoTextPro;

/// Asks a question, perhaps with a price that the player must be able to pay. It charges nothing itself. Its close
/// data is the one decision, a bool.
class UIYesNoPopup : public KelvoScreenBase {
public:
    struct YesNoPopupPayloadData {
        std::string m_title;
        std::string m_contents;
        std::string m_yesButtonText = "Ok";
        std::string m_noButtonText = "Cancel";
        std::optional<KelvoItemSystem::ItemCostData> m_costToConfirm = std::nullopt;
    };

    static void Describe(Fields<UIYesNoPopup>& a_fields);

    /// Empty close data means no.
    static bool IsYes(const BoxedArray& a_closeData);

    void RefreshContent(const Boxed& a_payload) override;
    void OnOkButtonPressed();
    void OnCancelButtonPressed() { ClosePopup(false); }
    static void ClosePopup(bool a_decision);

private:
    Handle<KelvoTextPro> m_title;
    Handle<KelvoTextPro> m_content;
    Handle<KelvoTextPro> m_noButtonText;
    Handle<KelvoTextPro> m_regularYesButtonText;
    Handle<KelvoTextPro> m_costDataYesButtonText;
    Handle<KelvoTextPro> m_costDataCostText;
    Handle<KelvoImage> m_costDataIcon;

    std::optional<KelvoItemSystem::ItemCostData> m_costToConfirmData;
};
