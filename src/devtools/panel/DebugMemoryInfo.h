#pragma once

#include <cstdint>
#include <string>

#include "devtools/panel/DebugPanelSection.h"

/// Shows the process's resident memory. There is no collector: the nearest thing to a collection, which "Measure"
/// times, is handing the heap's free pages back to the system.
class DebugMemoryInfo final : public DebugPanelSection {
public:
    DebugMemoryInfo() : DebugPanelSection("Memory", 40) {}

    static std::string UsedMemoryText(std::int64_t a_bytes);

    void RenderDebugPanel() override;

private:
    void Measure();

    float m_gcMilliseconds = 0.0f;
};
