/*
 * Starts the provider SDKs, signs the player in and out, and copies what the providers report into
 * the one local player user. OnCreate settles which providers are active, and the steps here
 * narrow their work to that mask. From then on SDK callbacks drive the flow: a social network
 * sign-in leads through OnSocialNetworkLoggedIn and OnPlayerData to friends, the success event,
 * the publish permissions and at last the scores. A game services sign-in goes straight to
 * OnGameServicesAuthenticated. Both routes fill the same m_playerUser and m_sPlayerAlias, so the
 * provider that answers last gives the player's name.
 */
#include "platform/social/KelvoSocial.h"

#include <algorithm>

#include "engine/core/data/Codec.h"
#include "engine/host/SettingsStore.h"
#include "engine/render/textures/Texture.h"
#include "foundation/core/KelvoCore.h"
#include "foundation/utilities/StringExtensions.h"

REGISTER_TYPE(KelvoSocial);

namespace {

// Names the player user that Prepare creates, and stands in for the alias until a sign-in has
// filled one.
constexpr std::string_view k_defaultAlias = "Player";
constexpr std::string_view k_authenticatedKey = "AuthenticatedGameServices";

// The flag is accepted as a JSON boolean or as text in any letter case, so true, "true" and "True"
// all count. An absent flag reads as not installed.
bool IsInstalled(const Json& a_friend) {
    return a_friend["installed"].AsBool() == true ||
           StringExtensions::ToLower(TextAt(a_friend, "installed").value_or("")) == "true";
}

}  // namespace

void KelvoSocial::GameServicesItem::Describe(Fields<GameServicesItem>& a_fields) {
    a_fields.FIELD(m_sTitle).FIELD(m_nUniqueId);
}

// These are the settings. Of the runtime state only m_defaultProfilePicture is listed, which lets
// a configured picture take the place of the built-in one that Prepare loads.
void KelvoSocial::Describe(Fields<KelvoSocial>& a_fields) {
    a_fields.Base<Component>().FIELD(m_bAutoInit).FIELD(m_bShareActive).FIELD(m_sAppStoreId).FIELD(m_sPostAppURL);
    a_fields.FIELD(m_bSocialNetworkActive).FIELD(m_bSocialNetworkLogging).FIELD(m_sSocialNetworkAppKey);
    a_fields.FIELD(m_sSocialNetworkBasicPermissions).FIELD(m_sSocialNetworkPublishPermissions);
    a_fields.FIELD(m_bSocialNetworkDownloadUserPictures).FIELD(m_sSocialNetworkPictureHost);
    a_fields.FIELD(m_nSocialNetworkUserPictureWidth).FIELD(m_nSocialNetworkUserPictureHeight);
    a_fields.FIELD(m_sSocialNetworkTestUserId).FIELD(m_defaultProfilePicture);
    a_fields.FIELD(m_bGameServicesActive).FIELD(m_bGameServicesLogging).FIELD(m_sGameServicesAppID);
    a_fields.FIELD(m_sGameServicesServerClientId).FIELD(m_sGameServicesAuthScopes);
    a_fields.FIELD(m_bGameServicesDownloadProfilePictures).FIELD(m_bGameServicesHiResProfilePictures);
    a_fields.FIELD(m_gameServicesAchievementIds).FIELD(m_gameServicesLeaderboardIds);
    a_fields.FIELD(m_bLeaderboardLogging).FIELD(m_nDefaultScoreFromIndex).FIELD(m_nDefaultScoreToIndex);
    a_fields.FIELD(m_nDefaultScoreTimeDays);
}

// Expects a single provider and not a mask: whatever is not exactly k_eSocialNetwork is labelled
// GameServices.
std::string KelvoSocial::Tagged(ESocialProvider a_provider, std::string_view a_line) {
    return Format("KelvoSocial[{0}]: {1}", a_provider == k_eSocialNetwork ? "SocialNetwork" : "GameServices", a_line);
}

void KelvoSocial::Say(ESocialProvider a_provider, std::string_view a_line) {
    KelvoCore::Log(Tagged(a_provider, a_line));
}

void KelvoSocial::Trace(ESocialProvider a_provider, std::string_view a_line) const {
    if (a_provider == k_eSocialNetwork ? m_bSocialNetworkLogging : m_bGameServicesLogging) Say(a_provider, a_line);
}

void KelvoSocial::OnCreate() {
    const auto bitIf = [](bool a_on, ESocialProvider a_bit) { return a_on ? a_bit : k_eNone; };
    // A bit is set only when the setting is on and the service exists. Network() and
    // GameServices() dereference the service without a check, so testing Active first is what
    // keeps them from dereferencing null.
    m_eProvidersActive = bitIf(m_bSocialNetworkActive && World::FindService<SocialNetworkSdk>(), k_eSocialNetwork) |
                         bitIf(m_bGameServicesActive && World::FindService<GameServicesSdk>(), k_eGameServices) |
                         bitIf(m_bShareActive && World::FindService<ShareSdk>(), k_eShare);
    KelvoCore::Log(Format("KelvoSocial: providers active = {0}", +m_eProvidersActive));
    if (m_bAutoInit) Init();
    // Without automatic initialisation this is what gives the game a player user before it calls
    // Init itself. With it, Prepare simply runs a second time.
    Prepare();
}

void KelvoSocial::OnPause(bool a_paused) {
    // Changes on every pause and resume, before the provider test below, so it is kept up to date
    // even with no social network.
    m_dialogVisible = !a_paused;
    if (a_paused || !Active(k_eSocialNetwork)) return;
    if (Network().IsInitialised()) return Network().ActivateApp();
    // Resuming with an SDK that is not initialised starts it again. The app is then activated by
    // the completion callback instead of here.
    StartSocialNetwork();
}

void KelvoSocial::Init() {
    KelvoCore::Log("KelvoSocial: Init");
    if (Active(k_eSocialNetwork) && !Network().IsInitialised()) StartSocialNetwork();
    // Unlike the social network, the game services are started on every Init, which also rebuilds
    // both identifier maps from the settings.
    if (Active(k_eGameServices)) StartGameServices();
    Prepare();

    m_ccpaConsentHandler = &Object().AddComponent<CCPAConsent>();
    // A decision that already exists is applied at once, and later ones arrive through the
    // subscription that follows.
    if (CCPAConsent::HasCCPADecision()) ApplyDataUse(CCPAConsent::UserCCPADecision());
    m_ccpaConsentHandler->CCPAConsentUpdated.Add(this, &KelvoSocial::ApplyDataUse);
}

// Drops all users and leaderboards, so boards have to be added after the last Init. The player
// user is created anew because the user list has just been emptied. Pointers to boards taken
// earlier are invalid afterwards.
void KelvoSocial::Prepare() {
    m_users.clear();
    m_playerUser = GetAddUser(k_defaultAlias);
    if (!m_defaultProfilePicture) m_defaultProfilePicture = Assets::LoadResource<Texture>("defaultuser");
    m_leaderboards.clear();
    // Preparing runs again on every Init. One subscription however often it runs: with one for each run, every new
    // score would be merged again for each of them.
    Events().NewUserData.Remove(this, &KelvoSocial::MergeUserScores);
    Events().NewUserData.Add(this, &KelvoSocial::MergeUserScores);
}

// Every decision other than LimitedDataUse sends an empty option list instead of skipping the
// call.
void KelvoSocial::ApplyDataUse(CCPAConsent::CCPADecision a_decision) const {
    if (!Active(k_eSocialNetwork)) return;
    Network().SetDataProcessingOptions(a_decision == CCPAConsent::CCPADecision::LimitedDataUse ? Texts{"LDU"}
                                                                                               : Texts{});
}

// The two sign-ins are independent and may both be under way, each reporting through its own
// events. The silent flag reaches only the game services.
void KelvoSocial::LogIn(ESocialProvider a_providers, bool a_silentLogInOnly) {
    if (Active(a_providers) & k_eSocialNetwork) SocialNetworkLogIn();
    if (Active(a_providers) & k_eGameServices) GameServicesLogIn(a_silentLogInOnly);
}

void KelvoSocial::LogOut(ESocialProvider a_providers) {
    const ESocialProvider providers = Active(a_providers);
    // Scores and users go first, so that listeners of NetworkLogOut run when the provider's data
    // has already been dealt with.
    RemoveScores(providers);
    RemoveUsers(providers);
    if (providers & k_eSocialNetwork) SocialNetworkLogOut();
    if (providers & k_eGameServices) {
        Say(k_eGameServices, "Logging out...");
        GameServices().SignOut();
        m_sGameServicesAuthCode.reset();
        Events().NetworkLogOut(k_eGameServices);
    }
}

// A provider counts only if its SDK has a session and the player user carries its bit, that is,
// after the player's data has been filled in. The comparison is with the whole mask: asking for
// both while only the social network is signed in gives false, and so does including an inactive
// provider. An empty mask gives true.
bool KelvoSocial::IsLoggedIn(ESocialProvider a_providers) const {
    ESocialProvider signedIn = k_eNone;
    if ((Active(a_providers) & k_eSocialNetwork) && Network().IsLoggedIn()) signedIn = k_eSocialNetwork;
    if ((Active(a_providers) & k_eGameServices) && GameServices().LocalUser()) signedIn = signedIn | k_eGameServices;
    return a_providers == (signedIn & (m_playerUser ? m_playerUser->m_eProvider : k_eNone));
}

std::string KelvoSocial::PlayerAlias() const {
    return m_sPlayerAlias.empty() ? std::string(k_defaultAlias) : m_sPlayerAlias;
}

// Gives one token even for a mask of both: the social network's comes first. For the game services
// it is the server auth code, which is unset until authentication and again after sign-out.
KelvoSocial::Text KelvoSocial::AccessToken(ESocialProvider a_providers) const {
    if (Active(a_providers) & k_eSocialNetwork) return Network().AccessToken();
    return Active(a_providers) & k_eGameServices ? m_sGameServicesAuthCode : std::nullopt;
}

void KelvoSocial::OpenReviewPage() {
    if (auto* share = World::FindService<ShareSdk>()) share->OpenReviewPage();
}

void KelvoSocial::StartSocialNetwork() {
    const auto onComplete = [this] {
        Say(k_eSocialNetwork, "Initialisation complete.");
        Network().ActivateApp();
        // Initialisation can find a session already open, in which case the flow continues as if
        // the player had just signed in.
        if (Network().IsLoggedIn()) OnSocialNetworkLoggedIn();
    };
    const auto onHide = [](bool a_gameShown) {
        Say(k_eSocialNetwork, Format("The service is {0} its web view.", a_gameShown ? "removing" : "showing"));
        KelvoCore::GlobalBroadcastMessage("OnFocus", a_gameShown);
    };
    Network().Init({this, onComplete}, {this, onHide});
}

void KelvoSocial::SocialNetworkLogIn() {
    // An open session ends the call without an event, whereas GameServicesLogIn runs its success
    // path again.
    if (Network().IsLoggedIn()) return;
    Say(k_eSocialNetwork, "Logging in...");
    const auto onReply = [this](const Reply& a_reply) {
        if (a_reply.error.empty()) return OnSocialNetworkLoggedIn();
        Say(k_eSocialNetwork, "Login failed, error: " + a_reply.error);
        Events().NetworkLogInFail(k_eSocialNetwork);
    };
    Network().LogIn(m_sSocialNetworkBasicPermissions, {this, onReply});
}

// With the default size this gives "id,name,gender,locale,picture.width(128).height(128)". The
// player, friends and scores queries share it, so the user objects in their answers are asked for
// with the same fields.
std::string KelvoSocial::UserFields() const {
    return Format("id,name,gender,locale,picture.width({0}).height({1})", m_nSocialNetworkUserPictureWidth,
                  m_nSocialNetworkUserPictureHeight);
}

void KelvoSocial::OnSocialNetworkLoggedIn() {
    // The end of initialisation and the reply to a login can both lead here. The exchange lets
    // only the first one send the request, and SocialNetworkLogOut clears the flag for the next
    // session.
    if (std::exchange(m_bSocialNetworkMeDataRequested, true)) {
        return Say(k_eSocialNetwork, "Logged in, user me data already requested, so not requesting it again.");
    }
    Say(k_eSocialNetwork, "Logged in, requesting user's me data...");
    Network().Get(Format("me?fields={0},friends.fields({0},installed)", UserFields()),
                  {this, &KelvoSocial::OnPlayerData});
}

void KelvoSocial::OnPlayerData(const Reply& a_reply) {
    // The player may have signed out while this was on its way.
    if (!m_bSocialNetworkMeDataRequested || !m_playerUser) return;
    const auto player = a_reply.error.empty() ? Json::TryParse(a_reply.raw) : std::nullopt;
    // An error and an unreadable answer are treated alike. Signing out clears the request flag, so
    // the next login can ask again; listeners get NetworkLogInFail and then NetworkLogOut.
    if (!player) {
        KelvoCore::LogError(Tagged(k_eSocialNetwork, "ERROR receiving user me data: " + a_reply.error));
        Events().NetworkLogInFail(k_eSocialNetwork);
        return SocialNetworkLogOut();
    }
    if (m_sSocialNetworkPlayerUserID) {
        return Say(k_eSocialNetwork, "Duplicate user me data received (" + m_playerUser->m_sName + " so ignoring it.");
    }
    if (!player->AsObject()) return;

    // The identifier has to be set before the scores are requested below, since PostScore sends
    // nothing to the social network without it. It also marks the player's data as received, which
    // is how a second reply is recognised.
    m_sSocialNetworkPlayerUserID = TextAt(*player, "id");
    FillUser(*m_playerUser, *player);
    m_sPlayerAlias = m_playerUser->m_sName;
    RequestSocialNetworkPictures();
    Say(k_eSocialNetwork, "User me data received (" + m_sPlayerAlias);
    ReadFriends(*player);
    // Success is announced before the publish permissions are settled, so a listener cannot count
    // on scores being there yet.
    Events().NetworkLogInSuccess(k_eSocialNetwork);
    RequestPublishPermissions();
}

// Without a "data" entry the list stays unset, which means unknown. Otherwise it is created even
// if nobody qualifies, which means no friends who play. Of three friends flagged true, "True" and
// not at all, the first two are kept.
void KelvoSocial::ReadFriends(const Json& a_player) {
    const Json* data = a_player["friends"].Find("data");
    if (!data) return;
    Json::Array& friends = m_socialNetworkPlayerFriends.emplace();
    if (const Json::Array* listed = data->AsArray())
        std::ranges::copy_if(*listed, std::back_inserter(friends), IsInstalled);
    for (const Json& added : friends) Trace(k_eSocialNetwork, "adding friend: " + TextAt(added, "name").value_or(""));
}

// Every outcome ends in RequestScores, because a refusal does not stop the scores from being read.
// Posting checks the permissions again for itself.
void KelvoSocial::RequestPublishPermissions() {
    const auto onAsked = [this](const Reply& a_reply) {
        Say(k_eSocialNetwork, a_reply.error.empty()
                                  ? "Publish permissions granted."
                                  : "Publish permissions denied. Error: " + a_reply.error +
                                        " Is the application in sandbox mode, or the account another?");
        RequestScores(k_eSocialNetwork);
    };
    // The reply comes after this function has returned, so onAsked is captured by value.
    const auto onChecked = [this, onAsked](bool a_granted) {
        if (!a_granted) return Network().LogIn(m_sSocialNetworkPublishPermissions, {this, onAsked});
        Say(k_eSocialNetwork, "Publish permissions already granted.");
        RequestScores(k_eSocialNetwork);
    };
    CheckPermissions(m_sSocialNetworkPublishPermissions, onChecked);
}

// Strikes each granted permission off its own copy of the list and reports true only when nothing
// is left. With two required and one granted, one remains and the answer is false. A failed or
// unreadable reply strikes nothing off and so also gives false. An empty list answers true at
// once, before this call returns and without a request.
void KelvoSocial::CheckPermissions(Texts a_required, Callback<bool> a_done) {
    if (a_required.empty()) return a_done(true);
    auto onReply = [pending = std::move(a_required), done = std::move(a_done)](const Reply& a_reply) mutable {
        const Json answer = a_reply.error.empty() ? Json::TryParse(a_reply.raw).value_or(Json{}) : Json{};
        if (const Json::Array* entries = answer["data"].AsArray()) {
            for (const Json& entry : *entries) {
                if (TextAt(entry, "status") == "granted") std::erase(pending, TextAt(entry, "permission"));
            }
        }
        done(pending.empty());
    };
    Network().Get("/me/permissions", {this, std::move(onReply)});
}

void KelvoSocial::SocialNetworkLogOut() {
    Say(k_eSocialNetwork, "Logged out.");
    Network().LogOut();
    // The session's state is cleared before the event, so listeners already see the player as
    // signed out.
    m_bSocialNetworkMeDataRequested = false;
    m_sSocialNetworkPlayerUserID.reset();
    m_socialNetworkPlayerFriends.reset();
    Events().NetworkLogOut(k_eSocialNetwork);
}

void KelvoSocial::StartGameServices() {
    if (m_sGameServicesAuthScopes.empty()) {
        KelvoCore::LogWarning(Tagged(k_eGameServices, "No auth scopes specified. Will fallback to games_lite."));
    }
    for (const std::string& scope : m_sGameServicesAuthScopes) Say(k_eGameServices, "Adding auth scope: " + scope);
    GameServices().Init(m_sGameServicesAuthScopes, m_bGameServicesLogging);
    m_gameServicesAchievementsMap = BuildMap(m_gameServicesAchievementIds);
    m_gameServicesLeaderboardMap = BuildMap(m_gameServicesLeaderboardIds);
}

// Keeps the first entry of each title in the settings' order, so a lookup by title has one answer.
// Titles A, empty, A, B leave A and B, provided those two have identifiers.
KelvoSocial::Items KelvoSocial::BuildMap(const Items& a_items) {
    Items map;
    for (const GameServicesItem& item : a_items) {
        if (item.m_sTitle.empty() || item.m_nUniqueId.empty()) {
            Say(k_eGameServices, "Skipping an item whose title or identifier is empty.");
        } else if (std::ranges::count(map, item.m_sTitle, &GameServicesItem::m_sTitle) > 0) {
            Say(k_eGameServices, "Skipping a second item titled '" + item.m_sTitle + "'.");
        } else {
            map.push_back(item);
        }
    }
    return map;
}

void KelvoSocial::GameServicesLogIn(bool a_silent) {
    // An existing local user skips authentication but still refreshes the player and raises the
    // success event.
    if (GameServices().LocalUser()) return OnGameServicesAuthenticated(true);
    Say(k_eGameServices, Format("Logging in {0}...", a_silent ? "(silently)" : ""));
    GameServices().Authenticate(a_silent, {this, &KelvoSocial::OnGameServicesAuthenticated});
}

void KelvoSocial::OnGameServicesAuthenticated(bool a_authenticated) {
    Say(k_eGameServices, Format("auth callback, user logged in = {0}", a_authenticated));
    if (!a_authenticated) {
        SettingsStore::Current().SetInt(k_authenticatedKey, -1);
        return Events().NetworkLogInFail(k_eGameServices);
    }
    const auto profile = GameServices().LocalUser();
    if (profile && m_playerUser) {
        FillUser(*m_playerUser, profile);
        m_sPlayerAlias = m_playerUser->m_sName;
        Say(k_eGameServices, "Local user set up " + m_sPlayerAlias);
        // MergeUserScores listens to this event. For the game services it merges nothing and only
        // announces NewLeaderboardData.
        Events().NewUserData(k_eGameServices);
    }
    SettingsStore::Current().SetInt(k_authenticatedKey, 1);
    Say(k_eGameServices, "Player identifier: " + (profile ? profile->id : ""));
    m_sGameServicesAuthCode = GameServices().ServerAuthCode();
    // An absent code is logged as an error, yet the sign-in still counts as successful.
    if (m_sGameServicesAuthCode.value_or("").empty()) {
        KelvoCore::LogError(Tagged(k_eGameServices, "No auth code was received."));
    }
    Events().NetworkLogInSuccess(k_eGameServices);
}
