/*
 * Computes easing values and plays them over time. Most in-out variants pass an in and an out
 * curve to Joined, and some of the sine and cubic ones forward to CurveUtils. A Sequence holds one
 * curve and a duration; the caller polls Next, which starts the clock on its first call and
 * returns an empty optional after the final value.
 */
#include "foundation/utilities/EasingFunctions.h"

#include <cmath>
#include <utility>

#include "engine/core/math/Math.h"
#include "engine/scene/Time.h"
#include "foundation/utilities/CurveUtils.h"

namespace EasingFunctions {

namespace {

/// One curve over the first half and the other over the second.
float Joined(float (*a_in)(float), float (*a_out)(float), float a_t) {
    // An input of 0.75 lands halfway through the second curve: with EaseOut that is 0.75 * 0.5 +
    // 0.5 = 0.875. The halves meet at 0.5 if a_in ends at 1 and a_out starts at 0.
    return a_t < 0.5f ? a_in(2.0f * a_t) * 0.5f : a_out((a_t - 0.5f) * 2.0f) * 0.5f + 0.5f;
}

}  // namespace

float Linear(float a_t) {
    return a_t;
}

float EaseIn(float a_t) {
    return a_t * a_t;
}

float EaseOut(float a_t) {
    return (2.0f - a_t) * a_t;
}

float EaseInOut(float a_t) {
    return Joined(EaseIn, EaseOut, a_t);
}

float SineEaseIn(float a_t) {
    return 1.0f - std::cos(a_t * k_pi * 0.5f);
}

float SineEaseOut(float a_t) {
    return CurveUtils::SineOut(a_t);
}

float SineEaseInOut(float a_t) {
    return CurveUtils::SineInOut(a_t);
}

float CubicEaseIn(float a_t) {
    return CurveUtils::CubicIn(a_t);
}

float CubicEaseOut(float a_t) {
    return CurveUtils::CubicOut(a_t);
}

float CubicEaseInOut(float a_t) {
    return Joined(CubicEaseIn, CubicEaseOut, a_t);
}

float ExpoEaseIn(float a_t) {
    return std::exp2((a_t - 1.0f) * 10.0f);
}

float ExpoEaseOut(float a_t) {
    return 1.0f - std::exp2(a_t * -10.0f);
}

float ExpoEaseInOut(float a_t) {
    return Joined(ExpoEaseIn, ExpoEaseOut, a_t);
}

float CameraCubicEaseIn(float a_t) {
    const float cube = std::pow(a_t, 3.0f);
    // The coefficients sum to 1 (6.3 - 8.5 + 3.2), which makes the curve end at 1; keep that sum
    // when tuning.
    return 6.3f * cube + (-8.5f * cube * a_t + 3.2f * cube * a_t * a_t);
}

float CameraCubicEaseOut(float a_t) {
    const float square = a_t * a_t;
    const float cube = square * a_t;
    return 0.85f * a_t + (0.5f * square + (3.4f * cube + (-6.7f * square * square + 2.95f * cube * square)));
}

float CameraCubicEaseInOut(float a_t) {
    return Joined(CameraCubicEaseIn, CameraCubicEaseOut, a_t);
}

float BellCurve(float a_t) {
    return (std::sin((a_t - 0.25f) * 2.0f * k_pi) + 1.0f) * 0.5f;
}

Sequence::Sequence(float a_duration, std::function<float(float)> a_ease)
    : m_duration(a_duration), m_ease(std::move(a_ease)) {}

std::optional<float> Sequence::Next() {
    if (m_ended) return std::nullopt;
    if (!m_startTime) {
        m_startTime = Time::Real();
        return m_ease(0.0f);
    }
    const auto elapsed = static_cast<float>(Time::Real() - *m_startTime);
    // Testing for the end first means a duration of 0 is never divided by: the first call gives
    // the eased 0 and the second gives 1. The final 1 does not pass through m_ease.
    m_ended = elapsed >= m_duration;
    return m_ended ? 1.0f : m_ease(elapsed / m_duration);
}

Sequence Animate(float a_duration, std::function<float(float)> a_ease) {
    return {a_duration, std::move(a_ease)};
}

}  // namespace EasingFunctions
