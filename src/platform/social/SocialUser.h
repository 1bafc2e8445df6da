#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/data/Json.h"
#include "platform/sdk/SocialSdks.h"
#include "platform/web/PictureDownload.h"

/// Bits of a mask. The reserved ones are accepted everywhere and never become active.
struct SocialProviders {
    enum ESocialProvider : std::int32_t {
        k_eNone = 0,
        k_eUnassigned = 1,
        k_eSocialNetwork = 2,
        k_eReserved4 = 4,
        k_eReserved8 = 8,
        k_eReserved16 = 16,
        k_eGameServices = 32,
        k_eShare = 64,
        k_eReserved128 = 128,
        k_eReserved256 = 256,
        k_eReserved512 = 512,
        k_eAll = 0x0FFFFFFF,
    };

    friend constexpr ESocialProvider operator|(ESocialProvider a_left, ESocialProvider a_right) {
        return static_cast<ESocialProvider>(+a_left | +a_right);
    }
    friend constexpr ESocialProvider operator&(ESocialProvider a_left, ESocialProvider a_right) {
        return static_cast<ESocialProvider>(+a_left & +a_right);
    }
    friend constexpr ESocialProvider operator~(ESocialProvider a_mask) {
        return static_cast<ESocialProvider>(~+a_mask);
    }

    /// Every member with its name, in order of value.
    static std::span<const std::pair<ESocialProvider, std::string_view>> Names();
    /// A member's name, or the names of the members whose bits the mask holds, joined by ", ".
    static std::string ProviderText(ESocialProvider a_mask);
};

/// The text of an object's member; nothing when it is missing or of another kind.
std::optional<std::string> TextAt(const Json& a_object, std::string_view a_key);

/// The local player, or a person whom a provider has named.
struct SocialUser : SocialProviders {
    NESTED_ENUM(ESocialUserGender, k_eUnknown, k_eFemale, k_eMale);

    /// The social network's, else the game services', else the default picture.
    Asset<Texture> ProfilePicture() const;
    std::optional<std::string> SocialId(ESocialProvider a_providers) const;
    std::optional<std::string> SocialNetworkID() const { return TextAt(m_socialNetworkUserHash, "id"); }
    std::optional<std::string> GameServicesID() const;

    void FillFrom(const Json& a_socialNetworkUser);
    void FillFrom(std::shared_ptr<const GameServicesSdk::Profile> a_profile);
    /// Drops what those providers have told of this user.
    void Forget(ESocialProvider a_providers);

    ESocialProvider m_eProvider = k_eNone;  ///< those who know this user
    int m_nKelvoUserID = 0;
    std::string m_sName;
    ESocialUserGender m_eGender = ESocialUserGender::k_eUnknown;
    std::optional<std::string> m_sLocale;
    int m_nAgeRangeMin = 0;
    int m_nAgeRangeMax = 200;
    std::optional<std::string> m_sBirthday;
    std::optional<std::string> m_sEmail;
    Json m_socialNetworkUserHash;
    std::optional<PictureDownload> m_socialNetworkPictureRequest;
    Asset<Texture> m_socialNetworkProfilePicture;
    std::shared_ptr<const GameServicesSdk::Profile> m_gameServicesUserProfile;
    bool m_bGameServicesIsWaitingForImage = false;
};
