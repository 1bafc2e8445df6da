#pragma once

#include "engine/core/math/Random.h"
#include "race/sim/AIData.h"

/// A foot on the throttle: it lifts when the spin-out risk is too high and presses again when there is none, each after
/// a reaction time. Computer drivers use one, and so do the tools that stand in for a player.
class ThrottlePolicy {
public:
    struct Habits {
        float liftAboveRisk = 0.0f;
        AIStats::ReactionBand liftReaction{};
        AIStats::ReactionBand pressReaction{};
    };

    explicit ThrottlePolicy(Habits a_habits, bool a_throttle = false)
        : m_habits(a_habits), m_currentThrottle(a_throttle) {}

    /// A player who watches the racing line: lifts above a risk of 0.3, and takes 0.1 s over each change.
    static ThrottlePolicy Careful();
    /// Never lifts.
    static ThrottlePolicy FlatOut();

    void SetHabits(Habits a_habits) { m_habits = a_habits; }
    /// Picks the reaction times within their bands.
    void Seed(int a_seed) { m_random.Seed(a_seed); }
    bool Throttle() const { return m_currentThrottle; }
    /// Call after each step or frame of that length. Gives the throttle for the next.
    bool Update(float a_risk, float a_deltaTime);

private:
    Habits m_habits;
    Random m_random;
    bool m_currentThrottle;
    bool m_waitingToSetThrottle = false;
    float m_reactionTimer = 0.0f;
};
