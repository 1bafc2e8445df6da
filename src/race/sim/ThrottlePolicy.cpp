/*
 * Moves a throttle in response to spin-out risk, deciding each change in one Update and making it
 * in a later one.
 */
#include "race/sim/ThrottlePolicy.h"

#include <algorithm>

ThrottlePolicy ThrottlePolicy::Careful() {
    return ThrottlePolicy({.liftAboveRisk = 0.3f, .liftReaction = {0.1f, 0.1f}, .pressReaction = {0.1f, 0.1f}}, true);
}

ThrottlePolicy ThrottlePolicy::FlatOut() {
    return ThrottlePolicy({.liftAboveRisk = 1.0f}, true);
}

bool ThrottlePolicy::Update(float a_risk, float a_deltaTime) {
    if (m_waitingToSetThrottle) {
        // The timer is tested before this call's time comes off, so even a zero reaction flips the
        // throttle one call after the decision. A pending change is not cancelled.
        m_waitingToSetThrottle = m_reactionTimer > 0.0f;
        if (!m_waitingToSetThrottle) m_currentThrottle = !m_currentThrottle;
    } else if (m_currentThrottle ? a_risk > m_habits.liftAboveRisk : a_risk == 0.0f) {
        const auto [least, most] = m_currentThrottle ? m_habits.liftReaction : m_habits.pressReaction;
        m_reactionTimer = m_random.Range(least, most);
        m_waitingToSetThrottle = true;
    }
    m_reactionTimer = std::max(m_reactionTimer - a_deltaTime, 0.0f);
    return m_currentThrottle;
}
