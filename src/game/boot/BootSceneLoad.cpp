#include "game/boot/BootSceneLoad.h"

#include <chrono>
#include <cstdlib>

#include "analytics/KelvoAnalytics.h"
#include "analytics/crash/ServicesDependencyCheck.h"
#include "engine/canvas/controls/Button.h"
#include "engine/host/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "foundation/core/KelvoCore.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "game/analytics/Analytics.h"
#include "platform/consent/BootCCPAPopup.h"
#include "platform/consent/UserDetails.h"
#include "platform/social/KelvoSocial.h"
#include "presentation/rendering/DeviceQuality.h"
#include "ui/displays/UIProgressBar.h"

REGISTER_TYPE(BootSceneLoad);

namespace {

// Shares of the bar.
constexpr float k_startedProgress = 0.1f;
constexpr float k_servicesProgress = 0.4f;
constexpr float k_mainSceneShare = 0.5f;
constexpr float k_gapClosedEachFrame = 0.1f;

// Seconds.
constexpr float k_consentTestInterval = 0.5f;

/// On a virtual clock, frames alone would give the check's worker no time.
constexpr std::chrono::milliseconds k_workerTimeEachFrame{8};

void ServicesDependencyCheckComplete(bool a_success, std::atomic<bool>& a_complete) {
    if (!a_success) Log::Error("BootSceneLoad: The services dependency check failed.");
    a_complete = true;
}

void GiveUp(const std::string& a_reason) {
    Host::Current().ShowMessageBox(KelvoCore::GetProductName(),
                                   "The game cannot start: its files are missing or damaged.\n\n" + a_reason, {"Quit"});
    Application::Current().Quit(EXIT_FAILURE);
}

}  // namespace

void BootSceneLoad::Describe(Fields<BootSceneLoad>& a_fields) {
    a_fields.Base<Component>().FIELD(m_loadingProgressBar).FIELD(m_termsOfServicePopup).FIELD(m_mainSceneToLoad);
    a_fields.FIELD(m_playButton);
}

void BootSceneLoad::OnCreate() {
    m_currentLoadingPercentage = k_startedProgress;
    if (m_playButton) m_playButton->Object().SetActive(false);
    m_loadingProgressBar->Object().SetActive(true);
    ServicesDependencyCheck::StartDependencyCheck([complete = m_servicesDependencyCheckComplete](bool a_success) {
        ServicesDependencyCheckComplete(a_success, *complete);
    });
    StartRoutine(Boot());
}

void BootSceneLoad::OnDestroy() {
    // Gone within a wait, as when the game quits: what it lent is the home screen's again.
    if (auto* renderer = World::FindService<RenderSystem>(); renderer && m_pauseEnd) renderer->Preparation().EndWait();
}

void BootSceneLoad::OnUpdate() {
    UpdateLoadingBar();
    m_bootTime += Time::UnscaledDelta();
    if (m_pauseEnd)
        RenderSystem::Current().Prepare(RenderPreparation::k_secondsEachFrame, *m_pauseEnd - Time::Unscaled());
}

void BootSceneLoad::UpdateLoadingBar() {
    m_visualLoadingBarProgress = Lerp(m_visualLoadingBarProgress, m_currentLoadingPercentage, k_gapClosedEachFrame);
    m_loadingProgressBar->SetProgress(m_visualLoadingBarProgress * 100.0f, 100.0f);
}

Routine BootSceneLoad::Boot() {
    co_await ObtainConsent();
    m_bootTime = 0.0f;
    co_await WaitForDependencyCheck();

    StartServices();
    m_currentLoadingPercentage = k_servicesProgress;
    co_await Pause(k_pauseAfterServices);

    const auto load = Scenes::Current().LoadAsync(m_mainSceneToLoad, Scenes::Mode::AdditiveActive);
    co_await FollowLoad(load);
    if (load->Failed()) co_return GiveUp(load->Error());

    co_await ObtainAdvertisingIdentifier();
    co_await Pause(k_pauseAtEnd);
    // A report that fails must not leave the player behind the loading screen.
    Log::Guard([this] { Analytics::User::UserUpdate(m_bootTime); });
    OnBootComplete();
}

Routine BootSceneLoad::Pause(float a_seconds) {
    // On the real clock: the frames that lend their time run long, and once the screens are loaded the game's clock
    // takes in only a few periods of each, which would hold the player at the loading bar for what it lent.
    m_pauseEnd = Time::Unscaled() + a_seconds;
    co_await UnscaledSeconds(a_seconds);
    m_pauseEnd.reset();
    RenderSystem::Current().Preparation().EndWait();
}

Routine BootSceneLoad::ObtainConsent() {
    if (KelvoPlayerPrefs::HasKey(k_termsConsentPrefsKey)) co_return;
    m_termsOfServicePopup->m_responseCallback = {this, &BootSceneLoad::OnConsentAnswer};
    m_termsOfServicePopup->Object().SetActive(true);
    while (!KelvoPlayerPrefs::HasKey(k_termsConsentPrefsKey)) co_await Seconds(k_consentTestInterval);
}

void BootSceneLoad::OnConsentAnswer(bool a_accepted) {
    if (!a_accepted) return Application::Current().Quit();
    KelvoPlayerPrefs::SetBool(k_termsConsentPrefsKey, true);
    m_termsOfServicePopup->Object().SetActive(false);
}

Routine BootSceneLoad::WaitForDependencyCheck() {
    while (!*m_servicesDependencyCheckComplete && !ServicesDependencyCheck::WaitForCompletion(k_workerTimeEachFrame)) {
        Log::Info("BootSceneLoad: Waiting for the services dependency check.");
        co_await NextFrame();
    }
}

void BootSceneLoad::StartServices() {
    KelvoAnalytics::Create();
    KelvoSocial::Create();
    // Also has the kinds of draw of the chosen tier's races made ready in the boot's waits and the home screen's idle
    // frames, so that the first race does not build them.
    DeviceQuality::Create();
    UserDetails::SetId(KelvoCore::VendorIdentifier());
    KelvoAnalytics::StartSession();
}

Routine BootSceneLoad::FollowLoad(std::shared_ptr<Request> a_load) {
    while (!a_load->IsDone()) {
        m_currentLoadingPercentage = k_servicesProgress + k_mainSceneShare * a_load->Progress();
        co_await NextFrame();
    }
    m_currentLoadingPercentage = 1.0f;
}

Routine BootSceneLoad::ObtainAdvertisingIdentifier() {
    // Raised first, because the answer may come inside the request.
    m_waitingForAdvertisingId = true;
    const bool willAnswer = Device::Current().RequestAdvertisingIdentifier({this, [this](const std::string& a_id) {
                                                                                Analytics::SetUserAdvertisingID(a_id);
                                                                                m_waitingForAdvertisingId = false;
                                                                            }});
    while (willAnswer && m_waitingForAdvertisingId) co_await NextFrame();
}

void BootSceneLoad::OnBootComplete() {
    m_currentLoadingPercentage = 1.0f;
    Scenes::Current().UnloadAsync(Object().GetScene()->Name());
    m_loadingProgressBar->Object().SetActive(false);
}
