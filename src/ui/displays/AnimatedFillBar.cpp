/*
 * Turns a progress value into the fill amount of an image, once a frame and after the ordinary
 * updates. In LerpOverTime the progress first eases towards its target; otherwise it is taken as
 * it stands.
 */
#include "ui/displays/AnimatedFillBar.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/scene/References.h"
#include "ui/helpers/KelvoUIUtils.h"

REGISTER_TYPE(AnimatedFillBar);

void AnimatedFillBar::Describe(Fields<AnimatedFillBar>& a_fields) {
    a_fields.Base<Component>().FIELD(m_mode).FIELD(m_easing).FIELD(m_fill).FIELD(m_min).FIELD(m_max);
    a_fields.FIELD(m_startValue).FIELD(m_endValue).FIELD(m_progress).FIELD(m_lerpTime).FIELD(m_progressTarget);
    a_fields.FIELD(m_instant);
}

void AnimatedFillBar::SetProgressTarget(float a_target) {
    m_progressTarget = a_target;
    m_move.Start();
}

void AnimatedFillBar::SetColor(Color a_color) const {
    if (m_fill) m_fill->SetColor(a_color);
}

void AnimatedFillBar::OnLateUpdate() {
    // The maximum is the divisor below, so zero leaves the image untouched.
    if (!KelvoUIUtils::IsLive(m_fill.Get()) || m_max == 0) return;
    if (m_mode == Mode::LerpOverTime)
        m_progress = Lerp(m_progress, m_progressTarget, m_instant ? 1.0f : m_move.Factor(m_easing, m_lerpTime));
    // With the defaults 30, 100 and 100, a progress of 0.5 gives 65 / 100, a fill of 0.65.
    const float amount = Lerp<float>(m_startValue, m_endValue, m_progress) / m_max;
    if (!Approximately(m_fill->FillAmount(), amount)) m_fill->SetFillAmount(amount);
}
