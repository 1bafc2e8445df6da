/*
 * Turns the time since Start into an eased fraction: Factor takes the start time and the delay off
 * the scaled clock, maps the rest onto the duration and passes it through Ease.
 */
#include "ui/displays/EasedMove.h"

#include "engine/core/math/Math.h"
#include "engine/scene/Time.h"
#include "foundation/utilities/EasingFunctions.h"

float EasedMove::Ease(Easing a_easing, float a_t) {
    switch (a_easing) {
        case Easing::EaseIn: return EasingFunctions::EaseIn(a_t);
        case Easing::EaseOut: return EasingFunctions::EaseOut(a_t);
        case Easing::EaseInOut: return EasingFunctions::EaseInOut(a_t);
        case Easing::EaseInCubic: return EasingFunctions::CubicEaseIn(a_t);
        case Easing::EaseOutCubic: return EasingFunctions::CubicEaseOut(a_t);
        case Easing::EaseInOutCubic: return EasingFunctions::CubicEaseInOut(a_t);
        case Easing::Linear: break;
    }
    return a_t;
}

void EasedMove::Start() {
    m_lerpStartTime = Time::Scaled();
}

float EasedMove::Factor(Easing a_easing, float a_seconds, float a_delay) const {
    const auto elapsed = static_cast<float>(Time::Scaled() - m_lerpStartTime - a_delay);
    // With 2 seconds and a delay of 0.5, a call 1.5 seconds after Start eases 0.5. The initial
    // start time of minus infinity makes the elapsed time infinite, which takes the first branch.
    return elapsed >= a_seconds ? 1.0f : Ease(a_easing, InverseLerp(0.0f, a_seconds, elapsed));
}
