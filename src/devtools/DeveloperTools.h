#pragma once

#include <string_view>

class Application;

struct DeveloperScene {
    std::string_view name;
    std::string_view purpose;
};

inline constexpr DeveloperScene k_developerScenes[] = {
    {"Track Tester", "races on the track that the scene holds"},
    {"Track Simulation Tester", "times computer drivers on a track"},
    {"UI Samples", "a list filled from data, and a toggle"},
    {"Services Test App", "a page for each platform service"},
    {"Gallery", "every control of the user interface"},
    {"Reflections", "the reflection cubemaps"},
};

/// Makes this run a development build, with the debug panel and the frame-rate counter over every scene.
void StartDeveloperTools(Application& a_application);
