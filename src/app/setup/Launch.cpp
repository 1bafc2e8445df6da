/*
 * Brings the game up in a fixed order: window, application, random seed, sound, device, services,
 * first scene, main loop. All of it happens inside one try block, so an exception at any of these
 * steps ends in the same error report and a failure code.
 */
#include "app/setup/Launch.h"

#include <cstdlib>
#include <memory>
#include <random>

#include "analytics/RemoteAttributesSource.h"
#include "app/setup/standins/LocalAnalytics.h"
#include "app/setup/standins/LocalDevice.h"
#include "app/setup/standins/LocalSocial.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/math/Random.h"
#include "engine/host/Application.h"
#include "engine/host/LinuxDevice.h"
#include "engine/host/WindowHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/scene/Assets.h"

namespace {

constexpr const char* k_title = "Featherfoot";
constexpr const char* k_icon = "pictures/Icon.png";

}  // namespace

void InstallServices(Application& a_application) {
    // Even with no camera, something has to wipe the window.
    RenderSystem::Current();
    InstallLocalAnalytics(a_application);
    InstallLocalSocial(a_application);
    InstallLocalDevice(a_application);
    a_application.GetWorld().Install<RemoteAttributes>(std::make_shared<RemoteAttributesSource>());
}

int RunInWindow(const std::function<bool(Application&)>& a_start) {
    try {
        WindowHost host(k_title, "Kelvo", "featherfoot");
        const Bitmap icon = Bitmap::FromPng(Assets::ReadFile(k_icon), k_icon);
        host.SetIcon(icon.Size(), icon.Bytes());
        // Declared after the host, so it is destroyed before the host that it and the installed
        // services refer to.
        Application application(host);
        Random::Shared().Seed(static_cast<int>(std::random_device{}()));
        AudioSystem::Current().SetDevice(AudioDevice::OpenSpeakers());
        application.GetWorld().Install<Device>(std::make_shared<LinuxDevice>(host, application.Settings()));
        InstallServices(application);
        // A start function that returns false joins the path of the exceptions and is reported
        // like them.
        if (!a_start(application)) throw std::runtime_error("The game's files are missing or damaged.");
        return application.Run();
    } catch (const std::exception& error) {
        // Called on the class, since the host is already destroyed here or was not created at all.
        WindowHost::ReportFatalError(k_title, error.what());
        return EXIT_FAILURE;
    }
}
