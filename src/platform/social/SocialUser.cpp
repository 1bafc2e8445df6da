#include "platform/social/SocialUser.h"

#include "platform/social/KelvoSocial.h"

std::optional<std::string> TextAt(const Json& a_object, std::string_view a_key) {
    const std::string* text = a_object[a_key].AsString();
    return text ? std::optional(*text) : std::nullopt;
}

Asset<Texture> SocialUser::ProfilePicture() const {
    if (m_socialNetworkProfilePicture) return m_socialNetworkProfilePicture;
    if (m_gameServicesUserProfile && m_gameServicesUserProfile->image) return m_gameServicesUserProfile->image;
    return KelvoSocial::Exists() ? KelvoSocial::Get()->DefaultProfilePicture() : nullptr;
}

std::optional<std::string> SocialUser::SocialId(ESocialProvider a_providers) const {
    if (a_providers & m_eProvider & k_eSocialNetwork) return SocialNetworkID();
    return (m_eProvider & (k_eGameServices | k_eReserved8)) == k_eGameServices ? GameServicesID() : std::nullopt;
}

std::optional<std::string> SocialUser::GameServicesID() const {
    return m_gameServicesUserProfile ? std::optional(m_gameServicesUserProfile->id) : std::nullopt;
}

void SocialUser::FillFrom(const Json& a_socialNetworkUser) {
    const Json& user = m_socialNetworkUserHash = a_socialNetworkUser;
    m_eProvider = m_eProvider | k_eSocialNetwork;
    if (user.Find("name")) m_sName = TextAt(user, "name").value_or("");

    using enum ESocialUserGender;
    const auto gender = TextAt(user, "gender");
    m_eGender = gender ? k_eMale : k_eUnknown;
    if (gender == "female") m_eGender = k_eFemale;

    if (user.Find("locale")) m_sLocale = TextAt(user, "locale");
    if (user.Find("birthday")) m_sBirthday = TextAt(user, "birthday");
    if (user.Find("email")) m_sEmail = TextAt(user, "email");

    const auto youngest = user["age_range"]["min"].AsInteger();
    const auto oldest = user["age_range"]["max"].AsInteger();
    if (youngest && oldest && std::in_range<int>(*youngest) && std::in_range<int>(*oldest)) {
        m_nAgeRangeMin = static_cast<int>(*youngest);
        m_nAgeRangeMax = static_cast<int>(*oldest);
    }
}

void SocialUser::FillFrom(std::shared_ptr<const GameServicesSdk::Profile> a_profile) {
    if (!(m_eProvider & ~k_eGameServices) || m_sName.empty()) m_sName = a_profile->userName;
    m_eProvider = m_eProvider | k_eGameServices;
    m_gameServicesUserProfile = std::move(a_profile);
}

void SocialUser::Forget(ESocialProvider a_providers) {
    if (a_providers & k_eSocialNetwork) {
        m_socialNetworkUserHash = {};
        m_socialNetworkPictureRequest.reset();
        m_socialNetworkProfilePicture = nullptr;
    }
    if (a_providers & k_eGameServices) m_gameServicesUserProfile = nullptr;
    m_eProvider = m_eProvider & ~(a_providers & (k_eSocialNetwork | k_eGameServices));
}
