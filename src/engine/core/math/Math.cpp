#include "engine/core/math/Math.h"

#include <limits>

namespace {

constexpr float k_shortestDirection = 1e-5f;

template <class V>
V NormalizedOrZero(V a_vector) {
    const float length = glm::length(a_vector);
    return length > k_shortestDirection ? a_vector / length : V{};
}

Vec3 AnyPerpendicular(Vec3 a_direction) {
    return Normalized(glm::cross(std::abs(a_direction.y) < 0.9f ? k_up : k_right, a_direction));
}

float WrapDegrees(float a_radians) {
    const float degrees = Repeat(a_radians * k_radToDeg, 360.0f);
    return degrees < 360.0f ? degrees : 0.0f;
}

}  // namespace

bool Approximately(float a_left, float a_right) {
    const float tolerance = 1e-6f * std::max(std::abs(a_left), std::abs(a_right));
    return std::abs(a_right - a_left) < std::max(tolerance, std::numeric_limits<float>::min());
}

float SmoothStep(float a_from, float a_to, float a_fraction) {
    const float t = Clamp01(a_fraction);
    return LerpUnclamped(a_from, a_to, t * t * (3.0f - 2.0f * t));
}

float MoveTowards(float a_current, float a_target, float a_maxDelta) {
    const float gap = a_target - a_current;
    return std::abs(gap) <= a_maxDelta ? a_target : a_current + Sign(gap) * a_maxDelta;
}

float Repeat(float a_value, float a_length) {
    if (a_length == 0.0f) return 0.0f;
    return Clamp(a_value - std::floor(a_value / a_length) * a_length, 0.0f, a_length);
}

float DeltaAngle(float a_from, float a_to) {
    const float delta = Repeat(a_to - a_from, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float a_from, float a_to, float a_fraction) {
    return a_from + DeltaAngle(a_from, a_to) * Clamp01(a_fraction);
}

int TruncateToInt(double a_value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(a_value) ? 0 : static_cast<int>(std::clamp<double>(a_value, Limits::min(), Limits::max()));
}

int RoundToInt(double a_value) {
    return TruncateToInt(std::nearbyint(a_value));
}
int FloorToInt(double a_value) {
    return TruncateToInt(std::floor(a_value));
}
int CeilToInt(double a_value) {
    return TruncateToInt(std::ceil(a_value));
}

Vec2 Normalized(Vec2 a_vector) {
    return NormalizedOrZero(a_vector);
}
Vec3 Normalized(Vec3 a_vector) {
    return NormalizedOrZero(a_vector);
}

Vec3 MoveTowards(Vec3 a_current, Vec3 a_target, float a_maxDistance) {
    const Vec3 gap = a_target - a_current;
    const float distance = glm::length(gap);
    return distance <= a_maxDistance || distance == 0.0f ? a_target : a_current + gap * (a_maxDistance / distance);
}

// The angles below use atan2 rather than acos, which loses most of a float's digits near zero.
float Angle(Vec3 a_from, Vec3 a_to) {
    const float sine = glm::length(glm::cross(a_from, a_to));
    const float cosine = glm::dot(a_from, a_to);
    return sine == 0.0f && cosine == 0.0f ? 0.0f : std::atan2(sine, cosine) * k_radToDeg;
}

float Angle(Quat a_from, Quat a_to) {
    const Quat turn = glm::conjugate(a_from) * a_to;
    return 2.0f * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * k_radToDeg;
}

float SignedAngle(Vec3 a_from, Vec3 a_to, Vec3 a_axis) {
    return Angle(a_from, a_to) * Sign(glm::dot(a_axis, glm::cross(a_from, a_to)));
}

Quat AngleAxis(float a_degrees, Vec3 a_axis) {
    const Vec3 axis = Normalized(a_axis);
    return axis == Vec3{} ? Quat{} : glm::angleAxis(a_degrees * k_degToRad, axis);
}

Quat Yaw(float a_degrees) {
    return glm::angleAxis(a_degrees * k_degToRad, k_up);
}

Quat FromEuler(Vec3 a_degrees) {
    const Vec3 radians = a_degrees * k_degToRad;
    return glm::angleAxis(radians.y, k_up) * glm::angleAxis(radians.x, k_right) * glm::angleAxis(radians.z, k_forward);
}

Vec3 ToEuler(Quat a_rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(a_rotation));
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn; yaw takes all of it.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0.0f};
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 a_forward, Vec3 a_up) {
    const Vec3 forward = Normalized(a_forward);
    if (forward == Vec3{}) return {};
    const Vec3 right = Normalized(glm::cross(a_up, forward));
    if (right == Vec3{}) return FromToRotation(k_forward, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 a_from, Vec3 a_to) {
    const Vec3 from = Normalized(a_from);
    const Vec3 to = Normalized(a_to);
    const Vec3 axis = Normalized(glm::cross(from, to));
    return AngleAxis(Angle(from, to), axis == Vec3{} ? AnyPerpendicular(from) : axis);
}

Quat Nlerp(Quat a_from, Quat a_to, float a_fraction) {
    const float t = Clamp01(a_fraction);
    return glm::normalize(a_from * (1.0f - t) + a_to * (Sign(glm::dot(a_from, a_to)) * t));
}

Mat4 ComposeMatrix(Vec3 a_position, Quat a_rotation, Vec3 a_scale) {
    const glm::mat3 axes = glm::mat3_cast(a_rotation);
    return {Vec4(axes[0] * a_scale.x, 0.0f), Vec4(axes[1] * a_scale.y, 0.0f), Vec4(axes[2] * a_scale.z, 0.0f),
            Vec4(a_position, 1.0f)};
}
