#pragma once

#include <functional>
#include <optional>

/// Easing functions that code calls directly. The input is not clamped, and the exponential ones fall just short of
/// their ends.
namespace EasingFunctions {

float Linear(float a_t);
float EaseIn(float a_t);
float EaseOut(float a_t);
float EaseInOut(float a_t);
float SineEaseIn(float a_t);
float SineEaseOut(float a_t);
float SineEaseInOut(float a_t);
float CubicEaseIn(float a_t);
float CubicEaseOut(float a_t);
float CubicEaseInOut(float a_t);
float ExpoEaseIn(float a_t);
float ExpoEaseOut(float a_t);
float ExpoEaseInOut(float a_t);
float CameraCubicEaseIn(float a_t);
float CameraCubicEaseOut(float a_t);
float CameraCubicEaseInOut(float a_t);
/// 0 at both ends and 1 in the middle.
float BellCurve(float a_t);

/// Eased values by real time, counted from the first Next. The last is exactly 1.
class Sequence {
public:
    Sequence(float a_duration, std::function<float(float)> a_ease);

    /// Nothing once it has ended.
    std::optional<float> Next();

private:
    float m_duration;  ///< seconds
    std::function<float(float)> m_ease;
    std::optional<double> m_startTime;
    bool m_ended = false;
};

/// for (auto fade = Animate(0.5f, EaseOut); const auto alpha = fade.Next();) { ...; co_await NextFrame(); }
Sequence Animate(float a_duration, std::function<float(float)> a_ease);

}  // namespace EasingFunctions
