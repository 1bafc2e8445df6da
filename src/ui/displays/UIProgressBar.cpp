/*
 * Shows progress as a ratio of two amounts. SetProgress writes the label and its colour, then
 * hands the ratio to UpdateProgressBar for the image; either part may be absent.
 */
#include "ui/displays/UIProgressBar.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Format.h"
#include "engine/scene/References.h"

REGISTER_TYPE(UIProgressBar);

void UIProgressBar::Describe(Fields<UIProgressBar>& a_fields) {
    a_fields.Base<Component>().FIELD(m_fillImage).FIELD(m_fillInProgressColour).FIELD(m_fillCompleteColour);
    a_fields.FIELD(m_progressText).FIELD(m_textInProgressColour).FIELD(m_textCompleteColour);
}

void UIProgressBar::SetProgress(float a_filledAmount, float a_targetAmount, const std::string& a_textOverride) const {
    // Returning before the division leaves both the label and the image as they were.
    if (a_targetAmount == 0.0f) return;
    const float progress = a_filledAmount / a_targetAmount;
    if (m_progressText) {
        m_progressText->SetText(a_textOverride.empty() ? Format("{0} / {1}", a_filledAmount, a_targetAmount)
                                                       : a_textOverride);
        // The colour follows the ratio even when the text is overridden. An amount of 5 out of 4
        // gives 1.25, which counts as complete.
        m_progressText->SetColor(progress >= 1.0f ? m_textCompleteColour : m_textInProgressColour);
    }
    UpdateProgressBar(progress);
}

// Takes a ratio, not an amount, and leaves the label untouched when called directly. The ratio is
// passed on without clamping.
void UIProgressBar::UpdateProgressBar(float a_progress) const {
    if (!m_fillImage) return;
    m_fillImage->SetFillAmount(a_progress);
    m_fillImage->SetColor(a_progress >= 1.0f ? m_fillCompleteColour : m_fillInProgressColour);
}
