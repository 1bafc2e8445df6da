#pragma once

#include <string>

#include "devtools/gui/GuiComponent.h"
#include "engine/core/math/Rect.h"

/// Shows the frame rate, up to 60, in a corner of the window.
class KelvoFPSCounter final : public GuiComponent {
public:
    NESTED_ENUM(CornerAnchor, TopLeft, TopRight, BottomLeft, BottomRight);

    static void Describe(Fields<KelvoFPSCounter>& a_fields);

private:
    void OnGui() override;
    void Sample(double a_now);
    Rect Box(Vec2 a_window, float a_unit) const;

    CornerAnchor m_anchor = CornerAnchor::TopRight;
    float m_timeWindow = 1.0f;  ///< unscaled seconds, as are the next two
    float m_startTime = 3.0f;
    float m_fadeIn = 0.5f;
    float m_scale = 1.0f;
    bool m_background = false;

    double m_nextUpdate = 0.0;
    std::string m_fps;
    float m_fpsCounter = 0.0f;  ///< the sum of m_count frames' rates
    int m_count = 0;
};
