#pragma once

#include <cstdint>
#include <string>

#include "devtools/panel/DebugPanelSection.h"

/// Shows the process's resident memory. There is no collector: the nearest thing to a collection, which the section
/// counts and "Measure" times, is handing the heap's free pages back to the system.
class DebugMemoryInfo final : public DebugPanelSection {
public:
    DebugMemoryInfo() : DebugPanelSection("Memory", 40) {}

    static std::string UsedMemoryText(std::int64_t a_bytes);

    void RenderDebugPanel() override;

protected:
    void OnStart() override;

private:
    void Measure();

    float m_gcMilliseconds = 0.0f;
    int m_millisecondsSinceLastGC = 0;  ///< between the last two collections seen
    std::int64_t m_gcCount = 0;
    double m_gcCountStopwatch = 0.0;  ///< real seconds when the last collection was seen
};
