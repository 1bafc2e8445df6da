#pragma once

#include <functional>
#include <string>

class Application;

inline constexpr const char* k_bootScene = "BootScene";

/// Chooses what stands behind each service interface. Every program that runs the game calls this first.
void InstallServices(Application& a_application);

/// Opens the window, installs the services, lets a_start load the first scene, and runs until the game quits.
/// Gives the exit code; whatever stops the game from starting is reported to the user.
int RunInWindow(const std::function<bool(Application&)>& a_start);
