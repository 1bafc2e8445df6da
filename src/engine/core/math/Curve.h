#pragma once

#include <initializer_list>
#include <span>
#include <vector>

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;  ///< value per unit of time
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

/// A cubic Hermite curve through keyframes: flat beyond its ends, and 0 everywhere when it has no keys.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> a_keys);

    static Curve Linear(float a_startTime, float a_startValue, float a_endTime, float a_endValue);

    /// Keys stay sorted by time.
    void AddKey(const Keyframe& a_key);
    std::span<const Keyframe> Keys() const { return m_keys; }
    float EndTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }
    float Evaluate(float a_time) const;

    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> m_keys;
};
