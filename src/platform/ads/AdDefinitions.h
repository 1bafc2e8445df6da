#pragma once

#include <string>
#include <vector>

#include "engine/core/data/Enum.h"
#include "engine/core/data/Fields.h"

/// The values that pass between the ads facade and its ad provider.
struct AdDefinitions {
    NESTED_ENUM(AdType, k_none, k_rewardedVideo, k_interstitial, k_banner, k_offerWall);
    /// Every value but Success is an error code.
    NESTED_ENUM(ShowAdResult, Success = 0, ZoneNotSpecified = 10001, NoCachedAd, ZoneNotCorrect, ZoneNotHandled,
                UnHandledAdType, AdProviderError);
    NESTED_ENUM(GDPRConsent, Unknown, NotNeeded, Pending, Given, NotGiven);

    /// A named placement of one ad type, with the reward it gives.
    class AdZone {
    public:
        static void Describe(Fields<AdZone>& a_fields);

        const std::string& Name() const { return m_name; }
        AdType Type() const { return m_adType; }
        const std::string& PlacementName() const { return m_placementName; }
        const std::string& RewardMessage() const { return m_rewardMessage; }
        const std::string& RewardCurrencyType() const { return m_rewardCurrency; }
        const std::string& RewardMessageConfirmationMessage() const { return m_rewardConfirm; }
        bool IsValid() const { return !m_name.empty() && !m_placementName.empty() && m_adType != AdType::k_none; }

        std::string m_name;
        AdType m_adType = AdType::k_none;
        std::string m_placementName;
        std::string m_rewardMessage;
        std::string m_rewardCurrency;  ///< the name of the currency that the reward is paid in
        std::string m_rewardConfirm;
    };

    struct ErrorDescription {
        ShowAdResult ErrorCode = ShowAdResult::Success;
        std::string ErrorName;
        std::string Description;
    };

    struct Configuration {
        std::string ApiKey;
        std::string ApiSecret;
        std::vector<AdZone> AdZones;
        bool PreloadInterstitial = false;
        bool VerboseLogging = false;
    };
};
