/*
 * Runs the game with the developer tools, in the scene named on the command line or in the boot
 * scene.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/setup/Launch.h"
#include "devtools/DeveloperTools.h"
#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"

namespace {

int ListScenes() {
    std::cerr << "usage: featherfoot-dev [SCENE]\nWithout a scene, runs the game with the debug panel. The scenes:\n";
    for (const DeveloperScene& scene : k_developerScenes) {
        std::cerr << Format("  {0,-28}{1}\n", Format("\"{0}\"", scene.name), scene.purpose);
    }
    return EXIT_FAILURE;
}

}  // namespace

int main(int a_count, char** a_words) {
    const std::string scene = a_count > 1 ? a_words[1] : k_bootScene;
    // Without an argument the boot scene is taken unchecked, so it need not be in the table. An
    // unknown name or a second argument prints the usage and returns a failure code.
    if (a_count > 2 || (a_count == 2 && std::ranges::count(k_developerScenes, scene, &DeveloperScene::name) == 0)) {
        return ListScenes();
    }
    return RunInWindow([&scene](Application& a_application) {
        StartDeveloperTools(a_application);
        return Scenes::Current().Load(scene) != nullptr;
    });
}
