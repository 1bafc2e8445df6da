/*
 * Ties together providers, users and leaderboards behind one object whose calls mostly return
 * before their result is known. Work is selected by a provider mask that is first cut down to the
 * active providers, and outcomes come back through the shared events or the multicasts of the
 * instance. Users and scores are joined by number: a score holds the m_nKelvoUserID of its user,
 * not a pointer. Leaderboards are addressed by name. The usual order is Init, then AddLeaderboard,
 * then LogIn, because Init discards the boards and users it finds.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Multicast.h"
#include "foundation/singletons/KelvoSingleton.h"
#include "platform/consent/CCPAConsent.h"
#include "platform/social/SocialLeaderboard.h"
#include "platform/social/SocialUser.h"

/// The player's social identity across providers: sign-in, users and friends, leaderboards, achievements and posting.
/// Its settings are in assets/resources/KelvoSocial.json. An operation on a provider that is not active does nothing.
class KelvoSocial : public KelvoSingleton<KelvoSocial>, public SocialProviders {
public:
    using User = SocialUser;
    using Leaderboard = SocialLeaderboard;
    using Score = SocialScore;
    using ESocialUserGender = User::ESocialUserGender;
    using EScoreFormatType = Leaderboard::EScoreFormatType;
    using EScoreSortOrder = Leaderboard::EScoreSortOrder;
    using UserRef = std::shared_ptr<User>;
    using ScoreRef = std::shared_ptr<Score>;
    using Text = std::optional<std::string>;
    using Texts = std::vector<std::string>;

    NESTED_ENUM(EAudienceFilter, k_eAll, k_eAppUsers, k_eAppNonUsers);

    static constexpr std::string_view k_sScreenShotFilename = "PostScreenshot.png";

    /// The game's name for a leaderboard or an achievement, and the game services' identifier of it.
    struct GameServicesItem {
        static void Describe(Fields<GameServicesItem>& a_fields);

        // The key for lookups. BuildMap drops an entry with an empty title or identifier, and of
        // two entries with the same title it keeps the first.
        std::string m_sTitle;
        // Text, despite the prefix, and handed to the game services as it stands.
        std::string m_nUniqueId;
    };

    // These live in a world service and not in the instance, so a listener can subscribe without
    // having the KelvoSocial object. Subscriptions therefore do not belong to this object, which
    // is why Prepare removes its own before adding it.
    struct SharedEvents {
        // For the social network this comes once the player's data has been read, not as soon as
        // the login is accepted.
        Multicast<ESocialProvider> NetworkLogInSuccess;
        // Also raised when the social network login worked but the player's data could not be
        // read; NetworkLogOut then follows.
        Multicast<ESocialProvider> NetworkLogInFail;
        Multicast<ESocialProvider> NetworkLogOut;
        // Tells that user data of a provider has changed. MergeUserScores is subscribed to it, so
        // raising it also merges the downloaded scores again.
        Multicast<ESocialProvider> NewUserData;
        Multicast<const UserRef&> ProfilePictureLoaded;
    };

    static void Describe(Fields<KelvoSocial>& a_fields);
    static SharedEvents& Events() { return World::Service<SharedEvents>(); }

    // Signing in. Results arrive as events.
    void Init();
    // Providers of the mask that are not active are dropped without an event, so a caller waiting
    // for one should ask IsAvailable first.
    void LogIn(ESocialProvider a_providers, bool a_silentLogInOnly = false);
    // Removes the providers' scores and users as well as ending the sessions.
    void LogOut(ESocialProvider a_providers);
    /// To every provider of the mask.
    bool IsLoggedIn(ESocialProvider a_providers) const;
    // Tells whether the providers are active, not whether the player is signed in. Every bit has
    // to be active: a mask of two with one active gives false, and an empty mask gives true.
    bool IsAvailable(ESocialProvider a_providers) const { return Active(a_providers) == a_providers; }
    std::string PlayerAlias() const;
    Text AccessToken(ESocialProvider a_providers) const;
    const Text& ServerAuthCode() const { return m_sGameServicesAuthCode; }
    static void OpenReviewPage();

    // Users.
    const std::vector<UserRef>& Users() const { return m_users; }
    // Refers to the member itself, which Init replaces. Copy the pointer to keep hold of the same
    // user.
    const UserRef& PlayerUser() const { return m_playerUser; }
    // Changes the pointer only. The user is not added to Users(), and PlayerAlias keeps the name
    // it had. Null is accepted, and the leaderboard code then skips the player's entry.
    void SetPlayerUser(UserRef a_user) { m_playerUser = std::move(a_user); }
    /// Gives the identifier; -1 for no user.
    int AddUser(UserRef a_newUser);
    UserRef GetUser(int a_kelvoID) const;
    UserRef GetUser(std::string_view a_userName) const;
    UserRef GetAddUser(std::string_view a_userName);
    // The copy is needed because the argument may refer to an element of m_users, as with
    // RemoveUser(Users()[0]). Erasing moves the elements along, which would change the value being
    // compared halfway through.
    void RemoveUser(const UserRef& a_user) { std::erase(m_users, UserRef(a_user)); }
    Text GetUserSocialId(const UserRef& a_user, ESocialProvider a_providers) const;
    bool RequestUserData(const Texts& a_uniqueUserIDs, ESocialProvider a_providers);
    const Asset<Texture>& DefaultProfilePicture() const { return m_defaultProfilePicture; }

    // Friends who play the game. The counts are -1 until the social network has answered.
    int NumFriends(ESocialProvider a_providers) const;
    int SocialNetworkNumFriends() const;
    const Text& SocialNetworkLocalUserID() const { return m_sSocialNetworkPlayerUserID; }
    // Unset means that no answer has been read or the player has signed out. An empty list means
    // that no friend plays the game.
    const std::optional<Json::Array>& SocialNetworkGetFriendsList() const { return m_socialNetworkPlayerFriends; }
    Text SocialNetworkFriendID(int a_friendIndex) const;
    UserRef SocialNetworkAddFriendAsUser(std::string_view a_friendID);
    /// The action gets null when the download fails.
    void FetchSocialNetworkProfilePic(const std::string& a_socialNetworkId, Callback<Asset<Texture>> a_action);

    // Leaderboards. A stored score of -1 means none.
    bool AddLeaderboard(const std::string& a_name, Leaderboard::UserScope a_userScope,
                        Leaderboard::TimeScope a_timeScope, int a_from, int a_to, EScoreFormatType a_format,
                        EScoreSortOrder a_order, ESocialProvider a_providers);
    // Goes on to the board and the providers only when the score beats the best one stored on this
    // device.
    void ReportScore(const std::string& a_name, std::int64_t a_score, ESocialProvider a_providers);
    /// Puts the stored best on the board and posts it.
    void SyncScore(const std::string& a_name, ESocialProvider a_providers);
    // Sends the player's own stored bests first, and then downloads the scores of the social
    // network.
    void RequestScores(ESocialProvider a_providers);
    /// Only reports a board that is unknown.
    void RequestScores(const std::string& a_name, ESocialProvider a_providers) const;
    void PostScore(const std::string& a_name, std::int64_t a_score, ESocialProvider a_providers);
    // Null for an unknown board.
    ScoreRef InsertScore(const std::string& a_name, std::int64_t a_value, int a_kelvoUserID,
                         bool a_keepOnlyUsersBestScore);
    ScoreRef RemoveScore(const std::string& a_name, int a_kelvoUserID);
    void RemoveScores(int a_kelvoUserID);
    void RemoveScores(ESocialProvider a_providers);
    // Works from entries downloaded earlier, so it can run again without a new request.
    void MergeUserScores(ESocialProvider a_providers);
    // Const because the score goes to the player preferences and not into this object.
    void StoreLocalTimeScopeScore(const std::string& a_name, std::int64_t a_score) const;
    std::int64_t RetrieveLocalTimeScopeScore(const std::string& a_name) const;
    bool IsUserScoreOutOfDate(const std::string& a_name, const UserRef& a_user, std::int64_t a_score) const;
    /// Days since this score of that user was first seen.
    static int GetUserScoreAge(const std::string& a_name, const std::string& a_userID, std::int64_t a_newScore);

    // Zero both for an unknown board and for an empty one.
    int GetNumScores(const std::string& a_name) const;
    // Gives -1 when there is no such score, which cannot be told apart from a score of -1.
    std::int64_t GetScore(const std::string& a_name, int a_index) const;
    std::string GetFormattedScore(const std::string& a_name, int a_index) const;
    UserRef GetScoreUser(const std::string& a_name, int a_index) const;
    int GetUserScoreIndex(const std::string& a_name, int a_kelvoUserID) const;
    int GetPlayerScoreIndex(const std::string& a_name) const;
    void SetLeaderboardExpiryDate(const std::string& a_name, DateTime a_expiryDate);
    std::optional<DateTime> GetLeaderboardExpiryDate(const std::string& a_name) const;
    bool HasLeaderboardExpired(const std::string& a_name) const;
    void SetLeaderboardScoreType(const std::string& a_name, std::string a_type);
    Text GetLeaderboardScoreType(const std::string& a_name) const;
    void ShowNativeLeaderboardUI(const std::string& a_name, ESocialProvider a_providers) const;

    // Achievements.
    void ReportAchievement(const std::string& a_name, float a_percentComplete) const;
    static void SyncAchievement(const std::string& a_name);
    void ShowNativeAchievementsUI(ESocialProvider a_providers) const;
    bool SupportsAchievementEnumeration() const { return IsAvailable(k_eGameServices); }
    /// None while signed out.
    Texts GetAchievementNames() const;
    void WipeLocalAchievementCache() const;

    // Posting. The answer tells whether the social network's dialog is open already; the outcome arrives as an event.
    bool PostScreenShot(const std::string& a_status, ESocialProvider a_providers);
    bool PostTexture(const std::string& a_status, const Texture& a_texture, ESocialProvider a_providers);
    bool Post(const std::string& a_status, const Path& a_pathToImage, ESocialProvider a_providers);
    bool PostImage(const std::string& a_status, std::string_view a_bytes, ESocialProvider a_providers);
    bool SendRequest(const std::string& a_message, const std::string& a_title, EAudienceFilter a_filter,
                     ESocialProvider a_providers);
    const Texts& CurrentPostTags() const { return m_currentPostTags; }
    void SetCurrentPostTags(Texts a_tags) { m_currentPostTags = std::move(a_tags); }

    // No provider of this platform offers these.
    static Text LastError() { return std::nullopt; }
    static void AskForReview() {}
    static void SyncSocialData() {}
    static void ShowActivityView() {}
    static void ShowTaggedActivityView(std::string_view /*a_propGroup*/, std::string_view /*a_propTag*/) {}
    static void ShowNotificationView() {}
    static void ShowChatView(std::string_view /*a_roomName*/) {}
    static void ShowInviteView() {}
    static int UnreadNotificationCount() { return 0; }
    static int UnreadConversationCount() { return 0; }
    static int TotalNotificationCount() { return 0; }
    // Answers before the call returns, so a caller that waits for the callback is not left
    // waiting.
    static void RequestIdentitySignature(const Callback<bool, const Texts&, std::uint64_t>& a_done) {
        a_done(false, {}, 0);
    }
    static UserRef GetUserById(std::string_view /*a_userId*/, ESocialProvider /*a_providers*/) { return nullptr; }
    // A constant that does not depend on the boards held here; AddLeaderboard and ReportScore work
    // regardless.
    static bool UseLeaderboards() { return false; }
    static bool LeaderboardsAvailable() { return false; }
    static bool UseAchievements() { return false; }
    static bool AchievementsAvailable() { return false; }
    static float GetAchievementCompletion(std::string_view /*a_name*/) { return 0.0f; }
    static bool CanPostWithoutLoggingIn(ESocialProvider /*a_providers*/) { return false; }

    // Raised after a merge and after scores are removed by provider, whether or not a score
    // changed. It carries the active part of the mask, which can be empty.
    Multicast<ESocialProvider> NewLeaderboardData;
    Multicast<ESocialProvider> PostSuccess;
    Multicast<ESocialProvider> PostFail;
    Multicast<ESocialProvider, const std::string&> PostSuccessResponse;

private:
    using Reply = SocialNetworkSdk::Reply;
    using Items = std::vector<GameServicesItem>;

    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool a_paused) override;

    // Gives the part of the mask that is active: asking for both providers with only the social
    // network active gives the social network. Callers test the result for one bit, which is how
    // an inactive provider comes to do nothing.
    ESocialProvider Active(ESocialProvider a_providers) const { return a_providers & m_eProvidersActive; }
    // Only for a provider that is active.
    static SocialNetworkSdk& Network() { return *World::FindService<SocialNetworkSdk>(); }
    static GameServicesSdk& GameServices() { return *World::FindService<GameServicesSdk>(); }
    static std::string Tagged(ESocialProvider a_provider, std::string_view a_line);
    static void Say(ESocialProvider a_provider, std::string_view a_line);
    /// Says it only when that provider's logging is on.
    void Trace(ESocialProvider a_provider, std::string_view a_line) const;

    void Prepare();
    void ApplyDataUse(CCPAConsent::CCPADecision a_decision) const;
    void StartSocialNetwork();
    void SocialNetworkLogIn();
    void OnSocialNetworkLoggedIn();
    void OnPlayerData(const Reply& a_reply);
    void ReadFriends(const Json& a_player);
    void RequestPublishPermissions();
    // The action may run before this returns, namely when nothing is required.
    void CheckPermissions(Texts a_required, Callback<bool> a_done);
    void SocialNetworkLogOut();
    std::string UserFields() const;
    void StartGameServices();
    static Items BuildMap(const Items& a_items);
    void GameServicesLogIn(bool a_silent);
    void OnGameServicesAuthenticated(bool a_authenticated);

    UserRef FindUser(const std::function<bool(const User&)>& a_matches) const;
    UserRef FindStranger(const std::function<bool(const User&)>& a_matches);
    UserRef GetAddSocialNetworkUser(const Json& a_user);
    void FillUser(User& a_user, const Json& a_socialNetworkUser) const;
    void FillUser(User& a_user, std::shared_ptr<const GameServicesSdk::Profile> a_profile) const;
    void RequestSocialNetworkPictures();
    void OnUsersLoaded(const GameServicesSdk::Profiles& a_profiles);
    ESocialProvider CollectPictures(const UserRef& a_user) const;
    void RemoveUsers(ESocialProvider a_providers);

    // The pointer is owned by m_leaderboards and stays valid while other boards are added, until
    // Prepare clears the list.
    Leaderboard* FindBoard(std::string_view a_name) const;
    ScoreRef FindScore(std::string_view a_name, int a_index) const;
    // Points into m_gameServicesLeaderboardMap, so it must not be kept across Init, which rebuilds
    // that map.
    const GameServicesItem* FindLeaderboardId(std::string_view a_name) const;
    Leaderboard* FirstSocialNetworkBoard(const std::function<bool(const Leaderboard&)>& a_matches) const;
    void TraceScores(std::string_view a_line) const;
    void InsertAndPostPlayerScore(const std::string& a_name, std::int64_t a_score, ESocialProvider a_providers);
    void RequestSocialNetworkScores(int a_count);
    void OnScores(const Reply& a_reply);
    void MergeEntry(const Leaderboard& a_board, const Json& a_entry);
    void PostToSocialNetwork(const std::string& a_userID, std::int64_t a_score);
    void PostToGameServices(const Leaderboard& a_board, std::int64_t a_score) const;

    bool Publish(const std::string& a_status, const std::optional<Path>& a_image, ESocialProvider a_providers);
    bool OpenDialogIfPermitted(std::function<void()> a_open);
    void OnAppRequestAnswered(const Reply& a_reply) const;
    // Both arguments are taken by value, so the routine does not depend on the caller's strings
    // staying alive.
    Routine Share(std::string a_status, std::optional<Path> a_image);

    // Settings.
    bool m_bAutoInit = true;
    bool m_bShareActive = true;
    std::string m_sAppStoreId;
    std::string m_sPostAppURL;

    // Not enough by itself: the SDK's service must also be found in OnCreate. The same goes for
    // the share and game services switches.
    bool m_bSocialNetworkActive = true;
    bool m_bSocialNetworkLogging = false;
    std::string m_sSocialNetworkAppKey;
    Texts m_sSocialNetworkBasicPermissions{"public_profile"};
    // When empty, the permission check passes without a request, and the player is never asked.
    Texts m_sSocialNetworkPublishPermissions;
    bool m_bSocialNetworkDownloadUserPictures = true;
    // The requested picture size, which goes into the queries for the player, the friends and the
    // scores alike.
    int m_nSocialNetworkUserPictureWidth = 128;
    int m_nSocialNetworkUserPictureHeight = 128;
    std::string m_sSocialNetworkPictureHost;  ///< scheme and host; empty: no picture is fetched
    std::string m_sSocialNetworkTestUserId;

    bool m_bGameServicesActive = true;
    // Handed to the SDK as well as controlling Trace. Lines written with Say appear either way.
    bool m_bGameServicesLogging = true;
    // While empty, AddLeaderboard leaves a board's game services description unfilled.
    std::string m_sGameServicesAppID;
    std::string m_sGameServicesServerClientId;
    bool m_bGameServicesDownloadProfilePictures = true;
    bool m_bGameServicesHiResProfilePictures = true;
    // This list and the next are raw settings. Leaderboard lookups go through the maps built from
    // them, so a change takes effect only at the next Init.
    Items m_gameServicesAchievementIds;
    Items m_gameServicesLeaderboardIds;
    // An empty list is still passed to the SDK, after a warning.
    Texts m_sGameServicesAuthScopes{"openid", "profile"};

    // Controls only the detailed score lines. Refused scores are logged regardless.
    bool m_bLeaderboardLogging = false;
    int m_nDefaultScoreFromIndex = 1;
    // The number of scores to request when no unexpired board belongs to the social network.
    int m_nDefaultScoreToIndex = 100;
    int m_nDefaultScoreTimeDays = 0;

    // State.
    ESocialProvider m_eProvidersActive = k_eNone;
    // A copy of the player user's name, made at sign-in and not updated when that user changes.
    // Empty reads as "Player".
    std::string m_sPlayerAlias;
    Handle<CCPAConsent> m_ccpaConsentHandler;
    // Stays true from the first request until sign-out, so that one session asks for the player's
    // data once. A reply that finds it false belongs to a session already ended and is dropped.
    bool m_bSocialNetworkMeDataRequested = false;
    // Set exactly when the player's data has been accepted. Scores are posted to the social
    // network only while it is set.
    Text m_sSocialNetworkPlayerUserID;
    std::optional<Json::Array> m_socialNetworkPlayerFriends;
    Items m_gameServicesAchievementsMap;  ///< the sound entries of the settings, one for each title
    Items m_gameServicesLeaderboardMap;
    Text m_sGameServicesAuthCode;

    std::vector<UserRef> m_users;
    // Can be null through SetPlayerUser, hence the tests before each use.
    UserRef m_playerUser;
    // Prepare empties the user list without setting this back.
    int m_nNextKelvoUserID = 0;
    Asset<Texture> m_defaultProfilePicture;
    // Each board is allocated separately, so growing the list does not move it. The order matters
    // where the first social network board is looked for.
    std::vector<std::unique_ptr<Leaderboard>> m_leaderboards;  ///< in the order added
    Texts m_currentPostTags;
    bool m_dialogVisible = false;
};
