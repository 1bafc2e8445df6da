/*
 * Computes easing curves and forwards hyperbolic functions to the standard library. ApplyCurve
 * maps an enum value to one of the curves, which can also be called directly. Several curves are
 * built from others by shifting, scaling or mirroring, so a change to CubicIn or BounceOut also
 * changes the variants derived from it. Nothing here keeps state.
 */
#include "foundation/utilities/CurveUtils.h"

#include <cmath>

#include "engine/core/math/Math.h"

namespace CurveUtils {

namespace {

constexpr float k_halfPi = k_pi / 2.0f;

float Parabola(float a_t, float a_square, float a_linear, float a_constant) {
    return a_t * a_square * a_t + a_t * a_linear + a_constant;
}

}  // namespace

float ApplyCurve(CurveType a_curveType, float a_t) {
    switch (a_curveType) {
        case CurveType::kNone: break;
        case CurveType::kCubicIn: return CubicIn(a_t);
        case CurveType::kCubicOut: return CubicOut(a_t);
        case CurveType::kCubicInOut: return CubicInOut(a_t);
        case CurveType::kSineIn: return SineIn(a_t);
        case CurveType::kSineOut: return SineOut(a_t);
        case CurveType::kSineInOut: return SineInOut(a_t);
        case CurveType::kExpoIn: return ExpoIn(a_t);
        case CurveType::kExpoOut: return ExpoOut(a_t);
        case CurveType::kExpoInOut: return ExpoInOut(a_t);
        case CurveType::kBounceIn: return BounceIn(a_t);
        case CurveType::kBounceOut: return BounceOut(a_t);
        case CurveType::kBounceInOut: return BounceInOut(a_t);
        case CurveType::kSmoothstep: return Smoothstep(a_t);
    }
    return a_t;
}

float CubicIn(float a_t) {
    return a_t * a_t * a_t;
}

float CubicOut(float a_t) {
    return CubicIn(a_t - 1.0f) + 1.0f;
}

float CubicInOut(float a_t) {
    // Both halves meet at 0.5: 4 * 0.125 on the left, and -1 * 0.5 + 1 on the right.
    return a_t < 0.5f ? 4.0f * CubicIn(a_t) : CubicIn(2.0f * a_t - 2.0f) * 0.5f + 1.0f;
}

float SineIn(float a_t) {
    return std::sin((a_t - 1.0f) * k_halfPi) + 1.0f;
}

float SineOut(float a_t) {
    return std::sin(a_t * k_halfPi);
}

float SineInOut(float a_t) {
    return (1.0f - std::cos(a_t * k_pi)) * 0.5f;
}

float ExpoIn(float a_t) {
    // Without the test, 0 would give 2^-10, about 0.001, and the curve would not start at exactly
    // 0.
    return a_t == 0.0f ? 0.0f : std::exp2((a_t - 1.0f) * 10.0f);
}

float ExpoOut(float a_t) {
    return a_t == 1.0f ? 1.0f : 1.0f - std::exp2(a_t * -10.0f);
}

float ExpoInOut(float a_t) {
    if (a_t == 0.0f || a_t == 1.0f) return a_t;
    return a_t < 0.5f ? std::exp2(20.0f * a_t - 10.0f) * 0.5f : std::exp2(-20.0f * a_t + 10.0f) * -0.5f + 1.0f;
}

float BounceIn(float a_t) {
    return 1.0f - BounceOut(1.0f - a_t);
}

float BounceOut(float a_t) {
    // Four arcs whose neighbours both reach 1 where they touch, at about 4/11, 8/11 and 0.9. At
    // 4/11 the first gives 121/16 * 16/121 = 1 and the second 1.2 - 3.6 + 3.4 = 1. Changing one
    // coefficient alone opens a jump at a joint.
    if (a_t < 0.36363637f) return a_t * 121.0f * a_t * 0.0625f;
    if (a_t < 0.72727275f) return Parabola(a_t, 9.075f, -9.9f, 3.4f);
    if (a_t < 0.9f) return Parabola(a_t, 12.066482f, -19.635458f, 8.898061f);
    return Parabola(a_t, 10.8f, -20.52f, 10.72f);
}

float BounceInOut(float a_t) {
    return a_t < 0.5f ? BounceIn(2.0f * a_t) * 0.5f : BounceOut(2.0f * a_t - 1.0f) * 0.5f + 0.5f;
}

float Smoothstep(float a_t) {
    // The slope is 0 at both ends; 0.25 gives 0.0625 * 2.5 = 0.15625.
    return a_t * a_t * (3.0f - 2.0f * a_t);
}

float Sinh(float a_t) {
    return std::sinh(a_t);
}

float Cosh(float a_t) {
    return std::cosh(a_t);
}

float Tanh(float a_t) {
    return std::tanh(a_t);
}

double Tanh(double a_t) {
    return std::tanh(a_t);
}

float Asinh(float a_t) {
    return std::asinh(a_t);
}

float Acosh(float a_t) {
    return std::acosh(a_t);
}

float Atanh(float a_t) {
    return std::atanh(a_t);
}

double Atanh(double a_t) {
    return std::atanh(a_t);
}

}  // namespace CurveUtils
