#pragma once

#include "devtools/panel/DebugPanelSection.h"

/// Marks the tutorial's lessons as started or completed.
class DebugPanel_FTUE final : public DebugPanelSection {
public:
    DebugPanel_FTUE() : DebugPanelSection("Tutorial", 20) {}
    void RenderDebugPanel() override;
};
