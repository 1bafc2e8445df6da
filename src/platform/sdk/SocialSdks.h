#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Files.h"
#include "engine/core/data/Enum.h"
#include "engine/scene/Assets.h"

// The outside services behind KelvoSocial. Each is chosen with World::Install; a provider whose service is not
// installed is not active. Replies come on the main thread.

class Texture;

class SocialNetworkSdk {
public:
    struct Reply {
        std::string error;  ///< empty on success
        std::string raw;
    };
    using Done = Callback<const Reply&>;
    using Texts = std::vector<std::string>;

    virtual ~SocialNetworkSdk() = default;

    virtual bool IsInitialised() const = 0;
    /// a_onHide learns whether the game is shown, whenever a dialog of the service covers or uncovers it.
    virtual void Init(Callback<> a_onComplete, Callback<bool> a_onHide) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetDataProcessingOptions(const Texts& a_options) = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<std::string> AccessToken() const = 0;
    virtual void LogIn(const Texts& a_permissions, Done a_done) = 0;
    virtual void LogOut() = 0;

    /// Graph queries.
    virtual void Get(const std::string& a_query, Done a_done) = 0;
    virtual void Post(const std::string& a_query, const std::pair<std::string, std::string>& a_field, Done a_done) = 0;

    virtual void FeedShare(const std::string& a_link, const std::string& a_caption, Done a_done) = 0;
    virtual void AppRequest(const std::string& a_message, const std::string& a_title, const Texts& a_filters,
                            Done a_done) = 0;
};

class GameServicesSdk {
public:
    NESTED_ENUM(UserScope, Global, FriendsOnly);
    NESTED_ENUM(TimeScope, Today, Week, AllTime);

    struct Profile {
        std::string id;
        std::string userName;
        std::string avatarUrl;
        Asset<Texture> image;  ///< the service loads it, some time later
    };
    using Profiles = std::vector<std::shared_ptr<const Profile>>;

    /// Which part of a leaderboard is of interest.
    struct Leaderboard {
        std::string id;
        UserScope userScope;
        TimeScope timeScope;
        int from;
        int to;
    };

    virtual ~GameServicesSdk() = default;

    virtual void Init(const std::vector<std::string>& a_authScopes, bool a_debugLog) = 0;
    /// Null while nobody is signed in.
    virtual std::shared_ptr<const Profile> LocalUser() const = 0;
    virtual void Authenticate(bool a_silent, Callback<bool> a_done) = 0;
    virtual std::optional<std::string> ServerAuthCode() = 0;
    virtual void SignOut() = 0;

    /// Does not call back when there is no answer.
    virtual void LoadUsers(const std::vector<std::string>& a_ids, Callback<const Profiles&> a_done) = 0;
    virtual void ReportScore(const std::string& a_leaderboardId, std::int64_t a_score) = 0;
    virtual void ReportProgress(const std::string& a_achievementId, float a_percent) = 0;
    /// An empty identifier shows them all.
    virtual void ShowLeaderboardUI(const std::string& a_leaderboardId) = 0;
    virtual void ShowAchievementsUI() = 0;
};

class ShareSdk {
public:
    enum class Outcome {
        Failed,
        Shown,
        Opening,  ///< it has opened once the application is resumed
    };

    virtual ~ShareSdk() = default;

    virtual Outcome Share(const std::string& a_text, const Path& a_image) = 0;
    virtual void OpenReviewPage() = 0;
};
