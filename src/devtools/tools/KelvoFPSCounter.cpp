/*
 * Averages frame rates over a time window and draws the result as a label sized from the window.
 * OnGui does nothing until the start time has passed; after that it samples, works out the fade
 * and draws. Sample changes the text only when a window closes, so the number stays readable.
 */
#include "devtools/tools/KelvoFPSCounter.h"

#include <algorithm>

#include "devtools/gui/Gui.h"
#include "engine/core/Format.h"
#include "engine/host/Host.h"
#include "engine/scene/Time.h"

REGISTER_TYPE(KelvoFPSCounter);

namespace {

constexpr float k_highestRate = 60.0f;
constexpr float k_darkAlpha = 0.75f;

// Shares of the window's shorter side.
constexpr float k_fontSize = 0.046875f;
constexpr float k_width = 0.213f;
constexpr float k_height = 0.075f;
constexpr float k_margin = 0.013f;

}  // namespace

void KelvoFPSCounter::Describe(Fields<KelvoFPSCounter>& a_fields) {
    a_fields.Base<Component>().FIELD(m_anchor).FIELD(m_timeWindow).FIELD(m_startTime).FIELD(m_fadeIn);
    a_fields.FIELD(m_scale).FIELD(m_background);
}

void KelvoFPSCounter::OnGui() {
    const double now = Time::Unscaled();
    if (now <= m_startTime) return;
    Sample(now);

    // With the defaults, 3.25 seconds gives a fade of 0.5 and a dark alpha of 0.375. A fade time
    // of zero skips the division and shows the label at full strength.
    const float fade = m_fadeIn > 0.0f ? Clamp01(static_cast<float>(now - m_startTime) / m_fadeIn) : 1.0f;
    const Color dark = k_black.WithAlpha(k_darkAlpha * fade);
    const GuiStyle style = m_background ? GuiStyle{dark, k_white.WithAlpha(fade)} : GuiStyle{k_clear, dark};
    const Vec2 window(Host::Current().WindowSize());
    const float unit = m_scale * std::min(window.x, window.y);
    Gui::LabelAt(Box(window, unit), "FPS: " + m_fps, static_cast<float>(RoundToInt(unit * k_fontSize)), style);
}

void KelvoFPSCounter::Sample(double a_now) {
    // A window closes only if it holds a sample, which keeps the division valid. The call that
    // closes it adds no sample of its own. The cap comes before rounding up, so an average of 59.2
    // shows 60, and so does 143.
    if (a_now > m_nextUpdate && m_count > 0) {
        m_nextUpdate = a_now + m_timeWindow;
        m_fps = ToText(CeilToInt(std::min(m_fpsCounter / static_cast<float>(m_count), k_highestRate)));
        m_fpsCounter = 0.0f;
        m_count = 0;
    } else if (Time::UnscaledDelta() > 0.0f) {
        m_fpsCounter += 1.0f / Time::UnscaledDelta();
        ++m_count;
    }
}

Rect KelvoFPSCounter::Box(Vec2 a_window, float a_unit) const {
    using enum CornerAnchor;
    const Vec2 size = Vec2(k_width, k_height) * a_unit;
    const float margin = k_margin * a_unit;
    // For a 1280 by 720 window at scale 1 the unit is 720, so the box is 153.36 by 54 with a
    // margin of 9.36. Its right-hand position is then x = 1280 - 153.36 - 9.36 = 1117.28.
    const Vec2 farCorner = a_window - size - margin;
    const bool left = m_anchor == TopLeft || m_anchor == BottomLeft;
    const bool top = m_anchor == TopLeft || m_anchor == TopRight;
    return {left ? margin : farCorner.x, top ? margin : farCorner.y, size.x, size.y};
}
