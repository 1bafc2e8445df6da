#pragma once

#include <limits>

#include "engine/core/data/Enum.h"

/// The clock of a display's move towards its goal, in game time. One that nobody started is already complete.
class EasedMove {
public:
    NESTED_ENUM(Easing, Linear, EaseIn, EaseOut, EaseInOut, EaseInCubic, EaseOutCubic, EaseInOutCubic);

    static float Ease(Easing a_easing, float a_t);

    void Start();
    /// The share of the remaining gap to close in this frame.
    float Factor(Easing a_easing, float a_seconds, float a_delay = 0.0f) const;

private:
    double m_lerpStartTime = -std::numeric_limits<double>::infinity();
};
