#include "engine/core/math/Curve.h"

#include <algorithm>

Curve::Curve(std::initializer_list<Keyframe> a_keys) {
    for (const Keyframe& key : a_keys) AddKey(key);
}

Curve Curve::Linear(float a_startTime, float a_startValue, float a_endTime, float a_endValue) {
    const float slope = a_endTime == a_startTime ? 0.0f : (a_endValue - a_startValue) / (a_endTime - a_startTime);
    return {{a_startTime, a_startValue, slope, slope}, {a_endTime, a_endValue, slope, slope}};
}

void Curve::AddKey(const Keyframe& a_key) {
    m_keys.insert(std::ranges::upper_bound(m_keys, a_key.time, {}, &Keyframe::time), a_key);
}

float Curve::Evaluate(float a_time) const {
    if (m_keys.empty()) return 0.0f;
    const auto next = std::ranges::upper_bound(m_keys, a_time, {}, &Keyframe::time);
    if (next == m_keys.begin()) return next->value;
    if (next == m_keys.end()) return m_keys.back().value;

    const Keyframe& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (a_time - from.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * from.value + (t3 - 2.0f * t2 + t) * span * from.outTangent +
           (3.0f * t2 - 2.0f * t3) * next->value + (t3 - t2) * span * next->inTangent;
}
