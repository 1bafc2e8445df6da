#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class BootCCPAPopup;
class Button;
class Request;
class UIProgressBar;

/// Starts the game behind a loading bar: asks for the terms, brings up the services, loads the main scene beside the
/// boot scene, and then unloads the boot scene.
class BootSceneLoad : public Component {
public:
    static constexpr std::string_view k_termsConsentPrefsKey = "UserTermsOfServiceConsent";
    // Seconds: the boot's own waits, which it keeps whatever else it does.
    static constexpr float k_pauseAfterServices = 0.5f;
    static constexpr float k_pauseAtEnd = 1.0f;

    static void Describe(Fields<BootSceneLoad>& a_fields);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void UpdateLoadingBar();

    Routine Boot();
    Routine ObtainConsent();
    Routine WaitForDependencyCheck();
    Routine FollowLoad(std::shared_ptr<Request> a_load);
    Routine ObtainAdvertisingIdentifier();
    /// One of the boot's own waits, whose frames lend their spare time to making ready what the races draw.
    Routine Pause(float a_seconds);
    static void StartServices();
    void OnConsentAnswer(bool a_accepted);
    void OnBootComplete();

    Handle<UIProgressBar> m_loadingProgressBar;
    Handle<BootCCPAPopup> m_termsOfServicePopup;
    std::string m_mainSceneToLoad;
    Handle<Button> m_playButton;

    float m_currentLoadingPercentage = 0.0f;  ///< where the bar is heading, 0 to 1
    float m_visualLoadingBarProgress = 0.0f;
    float m_bootTime = 0.0f;  ///< seconds since the terms were accepted, as the player waited them
    bool m_waitingForAdvertisingId = false;
    /// On Time::Unscaled, while one of the waits goes on.
    std::optional<double> m_pauseEnd;
    /// Shared with the check's worker thread, which may outlive this.
    std::shared_ptr<std::atomic<bool>> m_servicesDependencyCheckComplete = std::make_shared<std::atomic<bool>>();
};
