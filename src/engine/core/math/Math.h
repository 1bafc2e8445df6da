#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Left-handed: x right, y up, z forward. Angles are degrees; a positive yaw turns right.
// Vectors start as zero, quaternions and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float k_pi = std::numbers::pi_v<float>;
inline constexpr float k_degToRad = k_pi / 180.0f;
inline constexpr float k_radToDeg = 180.0f / k_pi;

inline constexpr Vec3 k_right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 k_up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 k_forward{0.0f, 0.0f, 1.0f};

constexpr float Clamp01(float a_value) {
    return std::clamp(a_value, 0.0f, 1.0f);
}

/// Unlike std::clamp, defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T a_value, T a_min, T a_max) {
    if (a_value < a_min) return a_min;
    return a_value > a_max ? a_max : a_value;
}

template <class T>
constexpr T LerpUnclamped(const T& a_from, const T& a_to, float a_fraction) {
    return a_from + (a_to - a_from) * a_fraction;
}

template <class T>
constexpr T Lerp(const T& a_from, const T& a_to, float a_fraction) {
    return LerpUnclamped(a_from, a_to, Clamp01(a_fraction));
}

/// Where the value lies between the ends, clamped to 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float a_from, float a_to, float a_value) {
    return a_from == a_to ? 0.0f : Clamp01((a_value - a_from) / (a_to - a_from));
}

/// Zero counts as positive.
constexpr float Sign(float a_value) {
    return a_value < 0.0f ? -1.0f : 1.0f;
}

bool Approximately(float a_left, float a_right);
float SmoothStep(float a_from, float a_to, float a_fraction);
float MoveTowards(float a_current, float a_target, float a_maxDelta);
/// Wraps into 0..length; 0 for a length of 0.
float Repeat(float a_value, float a_length);
/// The short way from one angle to another, -180..180.
float DeltaAngle(float a_from, float a_to);
float LerpAngle(float a_from, float a_to, float a_fraction);

/// Conversions that saturate, and give 0 for NaN. Rounding takes halves to the even neighbour.
int TruncateToInt(double a_value);
int RoundToInt(double a_value);
int FloorToInt(double a_value);
int CeilToInt(double a_value);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 a_vector);
Vec3 Normalized(Vec3 a_vector);
Vec3 MoveTowards(Vec3 a_current, Vec3 a_target, float a_maxDistance);
/// 0..180; 0 when either vector is zero.
float Angle(Vec3 a_from, Vec3 a_to);
/// Takes the sign of axis . (from x to).
float SignedAngle(Vec3 a_from, Vec3 a_to, Vec3 a_axis);

Quat AngleAxis(float a_degrees, Vec3 a_axis);
Quat Yaw(float a_degrees);
/// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 a_degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat a_rotation);
/// The identity for a zero direction.
Quat LookRotation(Vec3 a_forward, Vec3 a_up = k_up);
Quat FromToRotation(Vec3 a_from, Vec3 a_to);
/// Both blends take the shorter arc and clamp the fraction.
Quat Nlerp(Quat a_from, Quat a_to, float a_fraction);
/// The turn that takes one rotation to the other, 0..180.
float Angle(Quat a_from, Quat a_to);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 a_position, Quat a_rotation, Vec3 a_scale);
