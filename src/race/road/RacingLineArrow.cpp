/*
 * Fades an arrow by its distance from a point ahead of the player and blends its colour towards
 * the current risk. UpdateColor does both on each fixed step and relies on Init having set the
 * arrow's place on the track.
 */
#include "race/road/RacingLineArrow.h"

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Time.h"

REGISTER_TYPE(RacingLineArrow);

void RacingLineArrow::Describe(Fields<RacingLineArrow>& a_fields) {
    a_fields.Base<Component>().FIELD(m_arrowRenderer).FIELD(m_lowRiskColor).FIELD(m_highRiskColor);
}

void RacingLineArrow::Init(float a_trackDistance01) {
    m_trackDistance01 = a_trackDistance01;
    SetColor(0.0f);
    SetAlpha(0.0f);
}

void RacingLineArrow::SetColor(float a_blend) {
    m_currentColorLerpValue = a_blend;
    // This overwrites the alpha too, so Init and UpdateColor call SetAlpha afterwards.
    m_color = Lerp(m_lowRiskColor, m_highRiskColor, a_blend);
    m_arrowRenderer->SetColor(m_color);
}

void RacingLineArrow::SetAlpha(float a_alpha) {
    m_color.a = a_alpha;
    m_arrowRenderer->SetColor(m_color);
}

void RacingLineArrow::UpdateColor(float a_playerDistance01, float a_spinOutRisk) {
    // An arrow that was invisible after the last step keeps its old blend.
    if (m_color.a > 0.0f) {
        const float target = Clamp01(a_spinOutRisk / k_maxSpinOutRiskScore);
        const float rate =
            target > m_currentColorLerpValue ? k_highRiskColorChangeLerpSpeed : k_lowRiskColorChangeLerpSpeed;
        SetColor(Lerp(m_currentColorLerpValue, target, Time::k_fixedDelta * rate));
    }
    const float ahead = m_trackDistance01 - (a_playerDistance01 + k_arrowStartPosDistance01FromPlayer);
    const float reach = ahead > 0.0f ? k_maxDistance01InFront : k_maxDistance01Behind;
    // With the player at 0.5 the peak is at 0.53: an arrow at 0.585 is 0.055 ahead of it, half of
    // 0.11, and gets alpha 0.5. Behind the peak the fade takes only 0.04.
    SetAlpha(k_maxAlpha * (1.0f - Clamp01(std::abs(ahead) / reach)));
}
