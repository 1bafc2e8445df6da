#include <algorithm>

#include "engine/render/QualityLevels.h"
#include "foundation/core/KelvoCore.h"
#include "platform/social/KelvoSocial.h"

namespace {

constexpr int k_largePictureQuality = 2;  ///< the lowest quality level that gets large pictures
constexpr int k_smallPictureSide = 64;
constexpr int k_largePictureSide = 128;

std::string RequestLine(const SocialUser& a_user, const std::string& a_url) {
    return "Requesting profile picture data for user:" + a_user.m_sName + " at url:" + a_url;
}

Routine FetchPicture(PictureDownload a_download, Callback<Asset<Texture>> a_action) {
    co_await a_download.Call();
    a_action(a_download.Decode());
}

}  // namespace

int KelvoSocial::AddUser(UserRef a_newUser) {
    if (!a_newUser) return -1;
    a_newUser->m_nKelvoUserID = m_nNextKelvoUserID++;
    return m_users.emplace_back(std::move(a_newUser))->m_nKelvoUserID;
}

KelvoSocial::UserRef KelvoSocial::FindUser(const std::function<bool(const User&)>& a_matches) const {
    const auto found = std::ranges::find_if(m_users, [&](const UserRef& a_user) { return a_matches(*a_user); });
    return found == m_users.end() ? nullptr : *found;
}

/// Anybody can take the player's name, so a look-up by name never finds the player. Adds a user when none matches.
KelvoSocial::UserRef KelvoSocial::FindStranger(const std::function<bool(const User&)>& a_matches) {
    const UserRef known =
        FindUser([&](const User& a_user) { return &a_user != m_playerUser.get() && a_matches(a_user); });
    return known ? known : GetUser(AddUser(std::make_shared<User>()));
}

KelvoSocial::UserRef KelvoSocial::GetUser(int a_kelvoID) const {
    return FindUser([&](const User& a_user) { return a_user.m_nKelvoUserID == a_kelvoID; });
}

KelvoSocial::UserRef KelvoSocial::GetUser(std::string_view a_userName) const {
    return FindUser([&](const User& a_user) { return a_user.m_sName == a_userName; });
}

KelvoSocial::UserRef KelvoSocial::GetAddUser(std::string_view a_userName) {
    if (UserRef known = GetUser(a_userName)) return known;
    auto user = std::make_shared<User>();
    user->m_sName = a_userName;
    AddUser(user);
    return user;
}

KelvoSocial::Text KelvoSocial::GetUserSocialId(const UserRef& a_user, ESocialProvider a_providers) const {
    return a_user ? a_user->SocialId(Active(a_providers)) : std::nullopt;
}

KelvoSocial::UserRef KelvoSocial::GetAddSocialNetworkUser(const Json& a_user) {
    const Text id = TextAt(a_user, "id");
    if (!id) return nullptr;
    UserRef user = FindUser([&](const User& a_known) { return a_known.SocialNetworkID() == id; });
    if (!user) {
        user = FindStranger([&](const User& a_known) {
            return !(a_known.m_eProvider & k_eSocialNetwork) && a_known.m_sName == TextAt(a_user, "name");
        });
    }
    FillUser(*user, a_user);
    return user;
}

void KelvoSocial::FillUser(User& a_user, const Json& a_socialNetworkUser) const {
    a_user.FillFrom(a_socialNetworkUser);
    Trace(k_eSocialNetwork, "Adding user data for " + a_user.m_sName);
}

void KelvoSocial::FillUser(User& a_user, std::shared_ptr<const GameServicesSdk::Profile> a_profile) const {
    a_user.FillFrom(std::move(a_profile));
    const GameServicesSdk::Profile& profile = *a_user.m_gameServicesUserProfile;
    if (!m_bGameServicesDownloadProfilePictures || profile.image || profile.avatarUrl.empty()) return;
    Trace(k_eGameServices, RequestLine(a_user, profile.avatarUrl));
    a_user.m_bGameServicesIsWaitingForImage = true;
}

bool KelvoSocial::RequestUserData(const Texts& a_uniqueUserIDs, ESocialProvider a_providers) {
    if (!(Active(a_providers) & k_eGameServices) || a_uniqueUserIDs.empty()) return false;
    GameServices().LoadUsers(a_uniqueUserIDs, {this, &KelvoSocial::OnUsersLoaded});
    return true;
}

void KelvoSocial::OnUsersLoaded(const GameServicesSdk::Profiles& a_profiles) {
    Say(k_eGameServices, Format("User data received for {0} users.", a_profiles.size()));
    for (const auto& profile : a_profiles) {
        if (!profile) continue;
        const auto hasItsName = [&](const User& a_user) { return a_user.m_sName == profile->userName; };
        const bool isPlayer = m_playerUser && m_playerUser->GameServicesID() == profile->id;
        FillUser(isPlayer ? *m_playerUser : *FindStranger(hasItsName), profile);
    }
    Events().NewUserData(k_eGameServices);
}

int KelvoSocial::NumFriends(ESocialProvider a_providers) const {
    return Active(a_providers) & k_eSocialNetwork ? SocialNetworkNumFriends() : -1;
}

int KelvoSocial::SocialNetworkNumFriends() const {
    return m_socialNetworkPlayerFriends ? static_cast<int>(m_socialNetworkPlayerFriends->size()) : -1;
}

KelvoSocial::Text KelvoSocial::SocialNetworkFriendID(int a_friendIndex) const {
    if (!Active(k_eSocialNetwork) || !m_socialNetworkPlayerFriends || a_friendIndex < 0 ||
        a_friendIndex >= SocialNetworkNumFriends())
        return {};
    return TextAt((*m_socialNetworkPlayerFriends)[a_friendIndex], "id");
}

KelvoSocial::UserRef KelvoSocial::SocialNetworkAddFriendAsUser(std::string_view a_friendID) {
    if (!m_socialNetworkPlayerFriends) return nullptr;
    for (const Json& entry : *m_socialNetworkPlayerFriends) {
        if (TextAt(entry, "id") == a_friendID) return GetAddSocialNetworkUser(entry);
    }
    return nullptr;
}

void KelvoSocial::RequestSocialNetworkPictures() {
    if (!m_bSocialNetworkDownloadUserPictures) return;
    for (const UserRef& user : m_users) {
        const Text url = TextAt(user->m_socialNetworkUserHash["picture"]["data"], "url");
        if (!url || user->m_socialNetworkProfilePicture || user->m_socialNetworkPictureRequest) continue;
        Trace(k_eSocialNetwork, RequestLine(*user, *url));
        user->m_socialNetworkPictureRequest.emplace(*url);
    }
}

void KelvoSocial::FetchSocialNetworkProfilePic(const std::string& a_socialNetworkId,
                                               Callback<Asset<Texture>> a_action) {
    const int side = QualityLevels::Current().Index() < k_largePictureQuality ? k_smallPictureSide : k_largePictureSide;
    m_nSocialNetworkUserPictureWidth = m_nSocialNetworkUserPictureHeight = side;
    const std::string id = Http::Escape(a_socialNetworkId.empty() ? m_sSocialNetworkTestUserId : a_socialNetworkId);
    const std::string path = Format("/v4.0/{0}/picture?type=square&height={1}&width={1}", id, side);
    StartRoutine(FetchPicture(PictureDownload(m_sSocialNetworkPictureHost + path), std::move(a_action)));
}

void KelvoSocial::OnUpdate() {
    ESocialProvider arrived = k_eNone;
    // A listener may add and remove users.
    for (std::size_t i = 0; i < m_users.size(); ++i)
        arrived = arrived | CollectPictures(UserRef(m_users[i]));  // NOLINT(modernize-loop-convert)
    if (arrived) Events().NewUserData(arrived);
}

KelvoSocial::ESocialProvider KelvoSocial::CollectPictures(const UserRef& a_user) const {
    const auto announce = [&](ESocialProvider a_provider) {
        Trace(a_provider, "Profile picture received for user: " + a_user->m_sName);
        Events().ProfilePictureLoaded(a_user);
    };
    ESocialProvider arrived = k_eNone;
    if (auto& download = a_user->m_socialNetworkPictureRequest; download && download->IsDone()) {
        a_user->m_socialNetworkProfilePicture = download->Decode();
        download.reset();
        arrived = k_eSocialNetwork;
        if (a_user->m_socialNetworkProfilePicture) announce(k_eSocialNetwork);
    }
    const auto& profile = a_user->m_gameServicesUserProfile;
    if (profile && profile->image && std::exchange(a_user->m_bGameServicesIsWaitingForImage, false)) {
        arrived = arrived | k_eGameServices;
        announce(k_eGameServices);
    }
    return arrived;
}

void KelvoSocial::RemoveUsers(ESocialProvider a_providers) {
    const std::vector<UserRef> before = m_users;
    for (const UserRef& user : before) {
        user->Forget(a_providers);
        if (user->m_eProvider || user == m_playerUser) continue;
        RemoveScores(user->m_nKelvoUserID);
        RemoveUser(user);
    }
    KelvoCore::Log(Format("KelvoSocial: Removed {0} users.", before.size() - m_users.size()));
    Events().NewUserData(a_providers);
}
