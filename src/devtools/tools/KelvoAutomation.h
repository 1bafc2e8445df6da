/*
 * Holds the settings as public fields on a singleton; by default the three switches are off and
 * waits are multiplied by 1.
 */
#pragma once

#include <string>

#include "foundation/singletons/KelvoSingleton.h"

/// Settings for automated test runs.
class KelvoAutomation final : public KelvoSingleton<KelvoAutomation> {
public:
    static void Describe(Fields<KelvoAutomation>& a_fields);

    bool m_autoRunTest = false;
    bool m_androidTestLoop = false;
    std::string m_testName;
    bool m_clickLogging = false;
    float m_waitTimeMultiplier = 1.0f;
};
