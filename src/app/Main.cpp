/*
 * Runs the game from its boot scene, without the developer tools.
 */
#include "app/setup/Launch.h"
#include "engine/scene/Scenes.h"

int main() {
    return RunInWindow([](Application&) { return Scenes::Current().Load(k_bootScene) != nullptr; });
}
