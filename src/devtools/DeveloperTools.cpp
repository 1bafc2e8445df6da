#include "devtools/DeveloperTools.h"

#include "devtools/panel/DebugPanel.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

void StartDeveloperTools(Application& a_application) {
    a_application.SetDevelopmentBuild(true);
    if (DebugPanel* panel = DebugPanel::Get()) {
        Scenes::Current().KeepAcrossLoads(panel->Object());
        panel->SetEnabled(true);
    }
}
