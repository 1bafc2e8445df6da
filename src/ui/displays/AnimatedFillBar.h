#pragma once

#include "engine/core/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/displays/EasedMove.h"

class Image;

/// A filled image that runs from one share of its maximum to another as its progress goes from 0 to 1.
class AnimatedFillBar : public Component {
public:
    /// Animated leaves the progress to a clip.
    NESTED_ENUM(Mode, Animated, LerpOverTime);
    using Easing = EasedMove::Easing;

    static void Describe(Fields<AnimatedFillBar>& a_fields);

    float Progress() const { return m_progress; }
    float ProgressTarget() const { return m_progressTarget; }
    /// Starts a move.
    void SetProgressTarget(float a_target);
    void SetInstant(bool a_instant) { m_instant = a_instant; }
    void SetColor(Color a_color) const;

protected:
    void OnLateUpdate() override;

private:
    Mode m_mode = Mode::Animated;
    Easing m_easing = Easing::Linear;
    Handle<Image> m_fill;
    int m_min = 0;
    int m_max = 100;
    int m_startValue = 30;
    int m_endValue = 100;
    float m_progress = 0.0f;
    float m_lerpTime = 1.0f;  ///< seconds
    float m_progressTarget = 0.0f;
    bool m_instant = false;

    EasedMove m_move;
};
