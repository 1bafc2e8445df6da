/*
 * Draws a pair of toggles for each tutorial flow except None and passes a flip on to FTUEManager,
 * or draws nothing without a manager.
 */
#include "devtools/panel/DebugPanel_FTUE.h"

#include "devtools/gui/Gui.h"
#include "game/tutorial/FTUEManager.h"

REGISTER_TYPE(DebugPanel_FTUE);

void DebugPanel_FTUE::RenderDebugPanel() {
    if (!FTUEManager::Instance()) return;
    for (const FTUEFlowNames flow : EnumValues<FTUEFlowNames>()) {
        if (flow == FTUEFlowNames::None) continue;
        Gui::Row(EnumName(flow), [flow] {
            const bool started = FTUEManager::HasUserStartedFTUEFlow(flow);
            // Toggle gives the state after input, so a difference means a press.
            if (Gui::Toggle("Started", started) != started) FTUEManager::ForceSetFTUEStartedState(flow, !started);
            const bool done = FTUEManager::HasUserCompletedFTUEFlow(flow);
            if (Gui::Toggle("Completed", done) != done) FTUEManager::ForceSetFTUECompletedState(flow, !done);
        });
    }
}
