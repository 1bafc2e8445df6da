/*
 * Holds a car's own stats, to which the simulation adds buffs and then applies boosts before it
 * derives any handling.
 */
#pragma once

#include "engine/core/data/Fields.h"

/// A car as it leaves the factory, 0 to 100.
struct CarBaseStats {
    static void Describe(Fields<CarBaseStats>& a_fields) {
        a_fields.FIELD(m_powerStat).FIELD(m_topSpeedStat).FIELD(m_brakingStat).FIELD(m_tractionStat);
        a_fields.FIELD(m_suspensionStat).FIELD(m_wipersStat).FIELD(m_offroadStat);
    }

    int m_powerStat = 50;
    int m_topSpeedStat = 50;
    int m_brakingStat = 50;
    int m_tractionStat = 50;
    int m_suspensionStat = 50;
    int m_wipersStat = 50;
    // Unimproved, 30 leaves the car 65 percent of its traction on dirt.
    int m_offroadStat = 30;
};
