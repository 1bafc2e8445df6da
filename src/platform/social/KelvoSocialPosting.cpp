#include <algorithm>

#include "engine/host/Host.h"
#include "engine/render/textures/Texture.h"
#include "engine/scene/Time.h"
#include "foundation/core/KelvoCore.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "platform/social/KelvoSocial.h"

namespace {

constexpr int k_maxScreenShotBytes = 2 << 20;
constexpr int k_screenShotFactor = 2;
constexpr double k_shareDialogSeconds = 5.0;
constexpr float k_maxStoredPercent = 1e9f;  ///< fits an int

Path ScreenShotPath() {
    return Path(KelvoCore::GetPictureStorageDirectory()) / KelvoSocial::k_sScreenShotFilename;
}

/// Nothing when it could not be written, so that no older picture is shared in its place.
std::optional<Path> WriteImage(const Path& a_path, std::string_view a_bytes) {
    const auto written = Files::Write(a_path, a_bytes);
    if (!written) KelvoCore::LogError("KelvoSocial: " + written.error);
    return written ? std::optional(a_path) : std::nullopt;
}

int CountRecipients(std::string_view a_reply) {
    int count = 0;
    for (auto at = a_reply.find("to"); at != std::string_view::npos; at = a_reply.find("to", at + 2)) ++count;
    return count;
}

}  // namespace

void KelvoSocial::ReportAchievement(const std::string& a_name, float a_percentComplete) const {
    if (!(a_percentComplete > static_cast<float>(KelvoPlayerPrefs::GetInt(a_name)))) return;
    KelvoPlayerPrefs::SetInt(a_name, static_cast<int>(std::min(a_percentComplete, k_maxStoredPercent)));
    KelvoCore::DebugLog(Format("KelvoSocial: achievement {0} is at {1}", a_name, a_percentComplete));
    if (Active(k_eGameServices) && GameServices().LocalUser()) GameServices().ReportProgress(a_name, a_percentComplete);
}

void KelvoSocial::SyncAchievement(const std::string& a_name) {
    if (KelvoPlayerPrefs::GetInt(a_name) > 0) KelvoCore::DebugLog("KelvoSocial: syncing achievement " + a_name);
}

void KelvoSocial::ShowNativeAchievementsUI(ESocialProvider a_providers) const {
    KelvoCore::Log("KelvoSocial: Show Native Achievements UI");
    if (Active(a_providers) & k_eGameServices) GameServices().ShowAchievementsUI();
}

KelvoSocial::Texts KelvoSocial::GetAchievementNames() const {
    Texts names;
    if (m_sGameServicesAppID.empty() || !IsLoggedIn(k_eGameServices)) return names;
    std::ranges::transform(m_gameServicesAchievementsMap, std::back_inserter(names), &GameServicesItem::m_sTitle);
    return names;
}

void KelvoSocial::WipeLocalAchievementCache() const {
    for (const std::string& name : GetAchievementNames()) KelvoPlayerPrefs::DeleteKey(name);
}

bool KelvoSocial::PostScreenShot(const std::string& a_status, ESocialProvider a_providers) {
    const auto onTaken = [this, a_status, providers = Active(a_providers)](bool a_taken) {
        if (a_taken) return static_cast<void>(Post(a_status, ScreenShotPath(), providers));
        // The feed takes no picture, so it goes ahead; the share sheet would offer the last post's picture, so it
        // fails.
        KelvoCore::Log("KelvoSocial.Post...");
        Publish(a_status, std::nullopt, providers);
    };
    KelvoCore::TakeScreenshot(std::string(k_sScreenShotFilename), k_maxScreenShotBytes, {this, onTaken},
                              k_screenShotFactor);
    return true;
}

bool KelvoSocial::PostTexture(const std::string& a_status, const Texture& a_texture, ESocialProvider a_providers) {
    KelvoCore::Log("KelvoSocial.Post...");
    const Path path = Host::Current().DataFolder() / k_sScreenShotFilename;
    const auto faces = a_texture.Faces();
    return Publish(a_status, faces.empty() ? std::nullopt : WriteImage(path, faces.front().ToPng()),
                   Active(a_providers));
}

bool KelvoSocial::Post(const std::string& a_status, const Path& a_pathToImage, ESocialProvider a_providers) {
    KelvoCore::Log("KelvoSocial.Post...");
    return Publish(a_status, a_pathToImage, Active(a_providers));
}

bool KelvoSocial::PostImage(const std::string& a_status, std::string_view a_bytes, ESocialProvider a_providers) {
    const ESocialProvider providers = Active(a_providers);
    KelvoCore::Log(
        Format("KelvoSocial.PostImage... {0}/{1}", ProviderText(providers), ProviderText(m_eProvidersActive)));
    return Publish(a_status, providers & k_eShare ? WriteImage(ScreenShotPath(), a_bytes) : std::nullopt, providers);
}

bool KelvoSocial::Publish(const std::string& a_status, const std::optional<Path>& a_image,
                          ESocialProvider a_providers) {
    const auto onAnswer = [this](const Reply& a_reply) {
        Say(k_eSocialNetwork, a_reply.error.empty() ? "Post succeeded." : "Post failed or cancelled.");
        (a_reply.error.empty() ? PostSuccess : PostFail)(k_eSocialNetwork);
    };
    const auto openFeed = [this, a_status, onAnswer] {
        Network().FeedShare(m_sPostAppURL, a_status, {this, onAnswer});
    };
    const bool shown = (a_providers & k_eSocialNetwork) && OpenDialogIfPermitted(openFeed);
    if (a_providers & k_eShare) StartRoutine(Share(a_status, a_image));
    KelvoCore::Log(Format("KelvoSocial.Post bDialog = {0}", shown));
    return shown;
}

/// True when the dialog has opened before this returns.
bool KelvoSocial::OpenDialogIfPermitted(std::function<void()> a_open) {
    CheckPermissions(m_sSocialNetworkBasicPermissions, [this, open = std::move(a_open)](bool a_granted) {
        if (a_granted) return open();
        KelvoCore::DebugLog(Tagged(k_eSocialNetwork, "The basic permissions are missing."));
        LogOut(k_eSocialNetwork);
    });
    return m_sSocialNetworkBasicPermissions.empty();
}

Routine KelvoSocial::Share(std::string a_status, std::optional<Path> a_image) {
    using enum ShareSdk::Outcome;
    const auto outcome = a_image ? World::FindService<ShareSdk>()->Share(a_status, *a_image) : Failed;
    if (outcome == Failed) co_return PostFail(k_eShare);

    const double deadline = Time::Real() + k_shareDialogSeconds;
    while (outcome == Opening && !m_dialogVisible) {
        if (Time::Real() > deadline) {
            KelvoCore::Log("KelvoSocial_Posting.WaitForShareDialog: Timed out waiting for share dialog to appear.");
            co_return PostFail(k_eShare);
        }
        co_await NextFrame();
    }
    PostSuccess(k_eShare);
}

bool KelvoSocial::SendRequest(const std::string& a_message, const std::string& a_title, EAudienceFilter a_filter,
                              ESocialProvider a_providers) {
    if (!(Active(a_providers) & k_eSocialNetwork)) return false;
    Texts filters;
    if (a_filter != EAudienceFilter::k_eAll) {
        filters.emplace_back(a_filter == EAudienceFilter::k_eAppUsers ? "app_users" : "app_non_users");
    }
    return OpenDialogIfPermitted([this, a_message, a_title, filters] {
        Network().AppRequest(a_message, a_title, filters, {this, &KelvoSocial::OnAppRequestAnswered});
    });
}

void KelvoSocial::OnAppRequestAnswered(const Reply& a_reply) const {
    if (!a_reply.error.empty() || a_reply.raw.empty()) {
        Say(k_eSocialNetwork, "AppRequest failed or cancelled.");
        return PostFail(k_eSocialNetwork);
    }
    const std::string count = ToText(CountRecipients(a_reply.raw));
    PostSuccessResponse(k_eSocialNetwork, count);
    Say(k_eSocialNetwork, "AppRequest succeeded, sent to " + count + " users.");
}
