/*
 * Keeps what the providers have told about one user, merged into a single record, and answers with
 * the best source available. The two FillFrom overloads each store the provider's raw answer, copy
 * fields out of it and set that provider's bit in m_eProvider. SocialId reads that mask to choose
 * which id to give, while ProfilePicture goes by which pictures are present. Forget undoes the
 * stored answers and the bits. The provider table also turns masks into text.
 */
#include "platform/social/SocialUser.h"

#include <algorithm>
#include <bit>

#include "platform/social/KelvoSocial.h"

namespace {

using Provider = std::pair<SocialProviders::ESocialProvider, std::string_view>;

// Kept in order of value, which Names() promises and which sets the order of the names in
// ProviderText.
constexpr Provider k_providers[] = {
    {SocialProviders::k_eNone, "k_eNone"},
    {SocialProviders::k_eUnassigned, "k_eUnassigned"},
    {SocialProviders::k_eSocialNetwork, "k_eSocialNetwork"},
    {SocialProviders::k_eReserved4, "k_eReserved4"},
    {SocialProviders::k_eReserved8, "k_eReserved8"},
    {SocialProviders::k_eReserved16, "k_eReserved16"},
    {SocialProviders::k_eGameServices, "k_eGameServices"},
    {SocialProviders::k_eShare, "k_eShare"},
    {SocialProviders::k_eReserved128, "k_eReserved128"},
    {SocialProviders::k_eReserved256, "k_eReserved256"},
    {SocialProviders::k_eReserved512, "k_eReserved512"},
    {SocialProviders::k_eAll, "k_eAll"},
};

}  // namespace

std::span<const Provider> SocialProviders::Names() {
    return k_providers;
}

std::string SocialProviders::ProviderText(ESocialProvider a_mask) {
    // An exact match comes first, so k_eNone and k_eAll give their own names and are not split
    // into bits.
    if (const auto named = std::ranges::find(k_providers, a_mask, &Provider::first); named != std::end(k_providers)) {
        return std::string(named->second);
    }
    std::string text;
    for (const auto& [bit, name] : k_providers) {
        // Skips k_eNone and k_eAll, which are not single bits. A mask of 34 becomes
        // "k_eSocialNetwork, k_eGameServices", and 1026 becomes "k_eSocialNetwork, 1024".
        if (!std::has_single_bit(static_cast<std::uint32_t>(bit)) || !(a_mask & bit)) continue;
        if (!text.empty()) text += ", ";
        text += name;
        a_mask = a_mask & ~bit;
    }
    // Bits that no member names stay a number.
    if (a_mask != k_eNone) text += (text.empty() ? "" : ", ") + std::to_string(+a_mask);
    return text;
}

std::optional<std::string> TextAt(const Json& a_object, std::string_view a_key) {
    const std::string* text = a_object[a_key].AsString();
    return text ? std::optional(*text) : std::nullopt;
}

// Null when no picture is stored and KelvoSocial does not exist, so callers must accept null.
Asset<Texture> SocialUser::ProfilePicture() const {
    if (m_socialNetworkProfilePicture) return m_socialNetworkProfilePicture;
    if (m_gameServicesUserProfile && m_gameServicesUserProfile->image) return m_gameServicesUserProfile->image;
    return KelvoSocial::Exists() ? KelvoSocial::Get()->DefaultProfilePicture() : nullptr;
}

std::optional<std::string> SocialUser::SocialId(ESocialProvider a_providers) const {
    if (a_providers & m_eProvider & k_eSocialNetwork) return SocialNetworkID();
    // Needs k_eGameServices set and k_eReserved8 clear in the user's own mask: 32 or 34 passes, 40
    // does not.
    return (m_eProvider & (k_eGameServices | k_eReserved8)) == k_eGameServices ? GameServicesID() : std::nullopt;
}

std::optional<std::string> SocialUser::GameServicesID() const {
    return m_gameServicesUserProfile ? std::optional(m_gameServicesUserProfile->id) : std::nullopt;
}

void SocialUser::FillFrom(const Json& a_socialNetworkUser) {
    const Json& user = m_socialNetworkUserHash = a_socialNetworkUser;
    m_eProvider = m_eProvider | k_eSocialNetwork;
    // A key missing from the reply leaves the earlier value alone; a key that holds something
    // other than text clears it.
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
    // Both ends must be present and fit an int, or the earlier range stays. A reply with only a
    // minimum of 21 leaves the default 0 to 200.
    if (youngest && oldest && std::in_range<int>(*youngest) && std::in_range<int>(*oldest)) {
        m_nAgeRangeMin = static_cast<int>(*youngest);
        m_nAgeRangeMax = static_cast<int>(*oldest);
    }
}

void SocialUser::FillFrom(std::shared_ptr<const GameServicesSdk::Profile> a_profile) {
    // A name from another provider wins over this one: with a mask of 2 and a name set, the name
    // stays. The profile must not be null.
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
    // Only these two bits can be cleared: forgetting k_eAll on a mask of 98 leaves 64, k_eShare.
    m_eProvider = m_eProvider & ~(a_providers & (k_eSocialNetwork | k_eGameServices));
}
