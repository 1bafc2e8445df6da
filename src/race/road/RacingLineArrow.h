#pragma once

#include "engine/scene/Component.h"

class SpriteRenderer;

/// One arrow on the racing line. It shows just ahead of the player, in a colour that tells the risk of spinning out.
/// Distances are shares of the track's length.
class RacingLineArrow final : public Component {
public:
    static constexpr float k_maxAlpha = 1.0f;
    static constexpr float k_maxDistance01InFront = 0.11f;  ///< this and the next: of the brightest point
    static constexpr float k_maxDistance01Behind = 0.04f;
    static constexpr float k_arrowStartPosDistance01FromPlayer = 0.03f;
    static constexpr float k_maxSpinOutRiskScore = 0.2f;
    static constexpr float k_highRiskColorChangeLerpSpeed = 3.0f;
    static constexpr float k_lowRiskColorChangeLerpSpeed = 8.0f;

    static void Describe(Fields<RacingLineArrow>& a_fields);

    void Init(float a_trackDistance01);
    /// 0 is the low-risk colour and 1 the high-risk one.
    void SetColor(float a_blend);
    void SetAlpha(float a_alpha);
    /// Once per fixed step.
    void UpdateColor(float a_playerDistance01, float a_spinOutRisk);

private:
    Handle<SpriteRenderer> m_arrowRenderer;
    Color m_lowRiskColor;
    Color m_highRiskColor;

    Color m_color;
    float m_trackDistance01 = 0.0f;
    float m_currentColorLerpValue = 0.0f;
};
