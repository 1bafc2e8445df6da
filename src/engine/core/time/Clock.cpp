/*
 * Moves scaled and unscaled time on once a frame, then lets NextFixedStep be called until it
 * returns false, so that steps of 0.02 seconds catch up with the scaled time.
 */
#include "engine/core/time/Clock.h"

#include <algorithm>

namespace {

constexpr double k_stepSeconds = 0.02;
/// Lets frames that add up to a whole step, but for rounding, reach it.
constexpr double k_roundingSlack = 1e-7;

}  // namespace

void Clock::BeginFrame(double a_realSeconds) {
    const double scaled = std::min<double>(a_realSeconds, m_maximumDeltaTime) * m_timeScale;
    m_time += scaled;
    m_deltaTime = static_cast<float>(scaled);
    m_unscaledTime += a_realSeconds;
    m_unscaledDeltaTime = static_cast<float>(a_realSeconds);
    ++m_frameCount;
}

bool Clock::NextFixedStep() {
    m_inFixedStep = FixedTime() + k_stepSeconds <= m_time + k_roundingSlack;
    if (m_inFixedStep) ++m_fixedStepCount;
    return m_inFixedStep;
}

double Clock::FixedTime() const {
    // Multiplying the count avoids the rounding errors that repeated adding would pile up.
    return static_cast<double>(m_fixedStepCount) * k_stepSeconds;
}

void Clock::SetTimeScale(float a_scale) {
    m_timeScale = std::max(a_scale, 0.0f);
}
