/*
 * Asks a yes or no question and hands the answer back as close data. RefreshContent fills the
 * texts and keeps the optional price, which the yes button checks before it closes the popup. The
 * answer leaves through ClosePopup as one bool, and IsYes reads it back for the caller.
 */
#include "game/screens/common/UIYesNoPopup.h"

#include "engine/canvas/graphics/UISprite.h"
#include "engine/core/Format.h"
#include "engine/render/textures/Sprite.h"
#include "game/screens/UIUtils.h"
#include "game/screens/common/UIGenericInfoPopup.h"
#include "ui/helpers/Markers.h"
#include "ui/screens/KelvoScreenManager.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UIYesNoPopup);

void UIYesNoPopup::Describe(Fields<UIYesNoPopup>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_title).FIELD(m_content).FIELD(m_noButtonText);
    a_fields.FIELD(m_regularYesButtonText).FIELD(m_costDataYesButtonText).FIELD(m_costDataCostText);
    a_fields.FIELD(m_costDataIcon).METHOD(OnOkButtonPressed).METHOD(OnCancelButtonPressed);
}

bool UIYesNoPopup::IsYes(const BoxedArray& a_closeData) {
    // The empty check must come first, since front() needs an element.
    return !a_closeData.empty() && a_closeData.front().As<bool>().value_or(false);
}

void UIYesNoPopup::RefreshContent(const Boxed& a_payload) {
    KelvoScreenBase::RefreshContent(a_payload);
    const auto* question = a_payload.Find<YesNoPopupPayloadData>();
    if (!question) return;
    m_title->SetText(question->m_title);
    m_content->SetText(question->m_contents);
    m_noButtonText->SetText(question->m_noButtonText);

    // Assigned even when there is no price, so that the price of an earlier question cannot hold
    // up this one.
    m_costToConfirmData = question->m_costToConfirm;
    const bool hasCost = m_costToConfirmData.has_value();
    // Each layout has its own yes label. All four objects are set on each question, because the
    // last one may have used the other layout.
    m_regularYesButtonText->Object().SetActive(!hasCost);
    m_costDataYesButtonText->Object().SetActive(hasCost);
    m_costDataCostText->Object().SetActive(hasCost);
    m_costDataIcon->Object().SetActive(hasCost);
    (hasCost ? m_costDataYesButtonText : m_regularYesButtonText)->SetText(question->m_yesButtonText);
    if (!m_costToConfirmData) return;

    const Asset<Sprite> icon = m_costToConfirmData->GetConsumableItemStaticSprite();
    // A missing icon sets null, which also clears the picture of an earlier question.
    m_costDataIcon->SetSprite(icon ? UISprite::FromTexture(icon->GetTexture(), icon->PixelRect()) : nullptr);
    m_costDataCostText->SetText(ToText(m_costToConfirmData->GetConsumableItemCost(false)));
}

void UIYesNoPopup::OnOkButtonPressed() {
    // Whether the player can pay is asked at the press, not when the popup opens. If not, this
    // question gets no answer yet and a message is opened instead.
    if (!m_costToConfirmData || m_costToConfirmData->CanUserAfford()) return ClosePopup(true);
    UIGenericInfoPopup::Show("Insufficient Funds", "You don't have enough currency to complete this action.");
}

void UIYesNoPopup::ClosePopup(bool a_decision) {
    UIUtils::Screens().ClosePopup(PopupNames::YesNoConfirmation, {a_decision});
}
