/*
 * Counts a label between values, frame by frame. GetLerpedValue works out the number for the
 * current mode, and OnLateUpdate compares it with the one last shown, then plays a sound and
 * rewrites the text only if it differs. SetStartEnd takes a shorter path that shows the result at
 * once and without a sound.
 */
#include "ui/displays/AnimatedNumber.h"

#include <cmath>

#include "foundation/utilities/StringExtensions.h"
#include "ui/helpers/KelvoUIUtils.h"
#include "ui/text/KelvoText.h"
#include "ui/text/KelvoTextPro.h"

namespace {

bool IsWhole(float a_value) {
    return Approximately(std::fmod(a_value, 1.0f), 0.0f);
}

/// Halves go to the even neighbour.
float Rounded(float a_value) {
    // So 2.5 becomes 2 and 3.5 becomes 4, and -0.4 is shown as "0" and not "-0".
    return std::nearbyint(a_value) + 0.0f;  // adding turns -0 into 0
}

}  // namespace

REGISTER_TYPE(AnimatedNumber);

void AnimatedNumber::Describe(Fields<AnimatedNumber>& a_fields) {
    a_fields.Base<Component>().FIELD(m_mode).FIELD(m_startValue).FIELD(m_endValue).FIELD(m_lerp).FIELD(m_lerpTime);
    a_fields.FIELD(m_lerpDelay).FIELD(m_easing).FIELD(m_format).FIELD(m_commaSeparatedFormat);
    a_fields.FIELD(m_soundWhenNumberChange).FIELD(m_soundWhenReachTarget);
    a_fields.FIELD(m_currentValue).FIELD(m_targetValue).FIELD(m_lerpTarget).FIELD(m_instant);
}

void AnimatedNumber::OnCreate() {
    m_label = GetComponent<KelvoText>();
    m_labelPro = GetComponent<KelvoTextPro>();
    SetStartEnd(m_startValue, m_endValue);
}

void AnimatedNumber::SetStartEnd(float a_startValue, float a_endValue) {
    m_startValue = a_startValue;
    m_endValue = a_endValue;
    m_currentValue = GetLerpedValue();
    ShowValue();
}

void AnimatedNumber::SetLerpTarget(float a_target) {
    m_lerpTarget = a_target;
    m_move.Start();
}

void AnimatedNumber::SetTargetValue(float a_target) {
    m_targetValue = a_target;
    m_move.Start();
}

float AnimatedNumber::GetLerpedValue() {
    const float factor = m_instant ? 1.0f : m_move.Factor(m_easing, m_lerpTime, m_lerpDelay);
    // This mode starts from the number now shown and ignores the start and end values.
    if (m_mode == Mode::ValueOverTime) return Rounded(Lerp(m_currentValue, m_targetValue, factor));
    if (m_mode == Mode::LerpOverTime) m_lerp = Lerp(m_lerp, m_lerpTarget, factor);
    const float value = Lerp(m_startValue, m_endValue, m_lerp);
    // From 0 to 10 at a position of 0.26 the label shows 3, not 2.6; a start of 0.5 would keep the
    // fractions.
    return IsWhole(m_startValue) && IsWhole(m_endValue) ? Rounded(value) : value;
}

void AnimatedNumber::OnLateUpdate() {
    if (!KelvoUIUtils::IsLive(m_label.Get()) && !KelvoUIUtils::IsLive(m_labelPro.Get())) return;
    const float value = GetLerpedValue();
    // Rounding often gives the same number for several frames, which then cost no text update and
    // make no sound. In instant mode the text is written each frame.
    if (Approximately(value, m_currentValue) && !m_instant) return;
    m_currentValue = value;
    // The sound needs a position that has risen since the last shown change, so counting back is
    // silent, and so is ValueOverTime while the position stands still.
    if (std::exchange(m_previousLerp, m_lerp) < m_lerp) PlayValueChangedSound();
    ShowValue();
}

void AnimatedNumber::ShowValue() const {
    const auto pattern = m_commaSeparatedFormat ? StringExtensions::CommaSeparatedFormatString : "";
    UpdateText(Format(m_format, ToText(m_currentValue, pattern)));
}

void AnimatedNumber::UpdateText(const std::string& a_text) const {
    if (m_label) m_label->SetText(a_text);
    if (m_labelPro) m_labelPro->SetText(a_text);
}

void AnimatedNumber::PlayValueChangedSound() const {
    // Arrival is judged by the end value, so m_currentValue must be stored first. With no arrival
    // sound set, the last step sounds like any other.
    const bool hasArrived = Approximately(m_currentValue, m_endValue) && SoundWhenReachTarget() != SoundClipNames::None;
    RequestSound(hasArrived ? SoundWhenReachTarget() : SoundWhenChange());
}
