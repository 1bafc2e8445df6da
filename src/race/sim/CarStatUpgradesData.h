#pragma once

/// What upgrades and boosts do to a car for one race: a stat becomes multiplier x (base + buff).
struct CarStatUpgradesData {
    int m_powerStatBuff = 0;
    float m_powerBoostMultiplier = 1.0f;
    int m_topSpeedStatBuff = 0;
    float m_topSpeedBoostMultiplier = 1.0f;
    int m_brakingStatBuff = 0;
    float m_brakingBoostMultiplier = 1.0f;
    int m_tractionStatBuff = 0;
    float m_tractionBoostMultiplier = 1.0f;
    int m_suspensionStatBuff = 0;
    float m_suspensionBoostMultiplier = 1.0f;
    int m_wipersStatBuff = 0;
    float m_wipersBoostMultiplier = 1.0f;
    int m_offroadStatBuff = 0;
    float m_offroadBoostMultiplier = 1.0f;
};
