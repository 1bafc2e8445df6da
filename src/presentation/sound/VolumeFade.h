#pragma once

#include <algorithm>

#include "engine/core/math/Math.h"

/// A straight run from one volume to another. One that has never been started rests at full volume.
class VolumeFade {
public:
    static VolumeFade In(float a_from, float a_to, float a_seconds) { return {a_from, a_to, a_seconds, false}; }
    static VolumeFade Out(float a_from, float a_to, float a_seconds) { return {a_from, a_to, a_seconds, true}; }

    VolumeFade() = default;

    /// True until a step reaches the end, even for a fade that takes no time.
    bool IsRunning() const { return m_running; }
    bool IsFadingOut() const { return m_running && m_out; }
    float Volume() const { return m_secondsLeft > 0.0f ? Lerp(m_to, m_from, m_secondsLeft / m_seconds) : m_to; }

    /// True when this step ends a fade-out.
    bool Step(float a_seconds) {
        const bool wasFadingOut = IsFadingOut();
        m_secondsLeft = std::max(m_secondsLeft - a_seconds, 0.0f);
        m_running = m_secondsLeft > 0.0f;
        return wasFadingOut && !m_running;
    }

private:
    VolumeFade(float a_from, float a_to, float a_seconds, bool a_out)
        : m_from(a_from), m_to(a_to), m_seconds(a_seconds), m_secondsLeft(a_seconds), m_out(a_out), m_running(true) {}

    float m_from = 1.0f;
    float m_to = 1.0f;
    float m_seconds = 0.0f;
    float m_secondsLeft = 0.0f;
    bool m_out = false;
    bool m_running = false;
};
