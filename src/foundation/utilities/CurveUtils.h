#pragma once

#include "engine/core/data/Enum.h"

/// Easing curves that data can choose by name. Each takes 0 to 0 and 1 to 1; the input is not clamped.
namespace CurveUtils {

NAMED_ENUM(CurveType, kNone, kCubicIn, kCubicOut, kCubicInOut, kSineIn, kSineOut, kSineInOut, kExpoIn, kExpoOut,
           kExpoInOut, kBounceIn, kBounceOut, kBounceInOut, kSmoothstep);

/// kNone and unknown types leave the value as it is.
float ApplyCurve(CurveType a_curveType, float a_t);

float CubicIn(float a_t);
float CubicOut(float a_t);
float CubicInOut(float a_t);
float SineIn(float a_t);
float SineOut(float a_t);
float SineInOut(float a_t);
float ExpoIn(float a_t);
float ExpoOut(float a_t);
float ExpoInOut(float a_t);
float BounceIn(float a_t);
float BounceOut(float a_t);
float BounceInOut(float a_t);
float Smoothstep(float a_t);

float Sinh(float a_t);
float Cosh(float a_t);
float Tanh(float a_t);
double Tanh(double a_t);
float Asinh(float a_t);
float Acosh(float a_t);
float Atanh(float a_t);
double Atanh(double a_t);

}  // namespace CurveUtils
