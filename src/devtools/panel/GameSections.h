#pragma once

#include "devtools/panel/DebugPanelSection.h"

// The debug panel's sections on the game. Those that need the main scene are empty without it.

/// Racing aids, the difficulty, short cuts to screens, and a test of the crash reporter.
class DebugPanel_Game final : public DebugPanelSection {
public:
    DebugPanel_Game() : DebugPanelSection("Game", 0) {}
    void RenderDebugPanel() override;
};

class DebugPanel_Currency final : public DebugPanelSection {
public:
    DebugPanel_Currency() : DebugPanelSection("Currency", 10) {}
    void RenderDebugPanel() override;
};

/// Wipes the player's progress and quits.
class DebugPanel_SaveData final : public DebugPanelSection {
public:
    DebugPanel_SaveData() : DebugPanelSection("Save Data", 30) {}
    void RenderDebugPanel() override;
};

/// Previews notched screens. That is an editor's business, so in a running game the buttons are disabled.
class DebugPanel_ScreenSafeArea final : public DebugPanelSection {
public:
    DebugPanel_ScreenSafeArea() : DebugPanelSection("Safe Area", 50) {}
    void RenderDebugPanel() override;
};
