#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "foundation/singletons/KelvoSingleton.h"
#include "platform/ads/IAdProviderStrategy.h"
#include "platform/consent/CCPAConsent.h"

/// Adverts by type, placement or zone, through the ad provider. Its settings, the zones among them, are in
/// assets/resources/KelvoAds.json. Outcomes arrive as the shared events, synchronously with the request.
class KelvoAds : public KelvoSingleton<KelvoAds>, public AdDefinitions {
public:
    /// Zone indices that both stand for the first zone.
    static constexpr int k_nDefaultAdZone = -1;
    static constexpr int k_nCurrentAdZone = -2;

    struct SharedEvents {
        Multicast<const std::string&, int> IncentivePerformed;  ///< currency, amount
        Multicast<> InterstitialClosed;
        Multicast<> AdClosed;
        Multicast<AdType, bool> AdAvailabilityChanged;
        Multicast<ShowAdResult, const ErrorDescription&> ErrorOccured;
        Multicast<> UpdateVideoDetails;  ///< no provider of this platform raises it
    };

    static void Describe(Fields<KelvoAds>& a_fields);
    static SharedEvents& Events() { return World::Service<SharedEvents>(); }
    /// False while there is no facade.
    static bool IsShowingAd();

    bool ShowAd(AdType a_type, const std::optional<std::string>& a_placement = std::nullopt);
    bool ShowRewardedVideo(const std::optional<std::string>& a_placement = std::nullopt) {
        return ShowAd(AdType::k_rewardedVideo, a_placement);
    }
    bool ShowInterstitial(const std::optional<std::string>& a_placement = std::nullopt) {
        return ShowAd(AdType::k_interstitial, a_placement);
    }
    bool ShowBanner(const std::optional<std::string>& a_placement = std::nullopt) {
        return ShowAd(AdType::k_banner, a_placement);
    }
    bool ShowOfferWall(const std::optional<std::string>& a_placement = std::nullopt) {
        return ShowAd(AdType::k_offerWall, a_placement);
    }
    /// The zone's own type and placement.
    bool ShowAd(int a_zoneIndex);

    void CacheAd(int a_zoneIndex);
    void CachePlacement(const std::string& a_placement);
    void TryCacheAd(AdType a_type) { m_adProvider->CacheAd(a_type); }
    void CacheRewardedVideo() { TryCacheAd(AdType::k_rewardedVideo); }
    void CacheInterstitial() { TryCacheAd(AdType::k_interstitial); }
    void CacheBanner() { TryCacheAd(AdType::k_banner); }
    void CacheOfferWall() { TryCacheAd(AdType::k_offerWall); }

    bool IsAdTypeAvailable(AdType a_type) const { return m_adProvider->IsAdTypeAvailable(a_type); }
    bool IsRewardedVideoAvailable() const { return IsAdTypeAvailable(AdType::k_rewardedVideo); }
    bool IsInterstitialAvailable() const { return IsAdTypeAvailable(AdType::k_interstitial); }
    bool IsBannerAvailable() const { return IsAdTypeAvailable(AdType::k_banner); }
    bool IsOfferWallAvailable() const { return IsAdTypeAvailable(AdType::k_offerWall); }
    bool IsAdZoneAvailable(const AdZone& a_zone) const { return IsAdZoneAvailable(a_zone.PlacementName()); }
    bool IsAdZoneAvailable(const std::string& a_placement) const {
        return m_adProvider->IsAdZoneAvailable(a_placement);
    }
    bool IsAdCached(int a_zoneIndex) const;
    // The index is not consulted.
    bool IsVideoIncentiveAvailable(int /*a_zoneIndex*/) const { return IsAdTypeAvailable(AdType::k_rewardedVideo); }
    bool IsBannerCached(int /*a_zoneIndex*/) const { return IsAdTypeAvailable(AdType::k_banner); }
    bool OfferWallAvailable(int /*a_zoneIndex*/) const { return IsAdTypeAvailable(AdType::k_offerWall); }

    void HideBanner() { m_adProvider->HideAd(AdType::k_banner); }
    void SetGDPRConsent(GDPRConsent a_consent) { m_adProvider->SetGDPRConsent(a_consent); }
    GDPRConsent GetGDPRConsent() const { return m_adProvider->GetGDPRConsent(); }
    void OptOutOfPersonalizedAds(bool a_optOut) { m_adProvider->OptOutOfPersonalizedAds(a_optOut); }
    void OnCCPAConsentUpdated(CCPAConsent::CCPADecision a_decision);

    /// The first zone of that placement, valid or not; a warning when there is no valid one.
    const AdZone* GetAdInfo(const std::string& a_placement) const;
    const std::vector<AdZone>& AdZones() const { return m_adZones; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool a_paused) override;

    /// Null for an index that selects no zone.
    const AdZone* ZoneAt(int a_zoneIndex) const;
    bool Report(ShowAdResult a_result) const;

    // Settings.
    std::vector<AdZone> m_adZones;
    bool m_verboseLogging = false;
    std::string m_appKey;  ///< the ad network's key for this game; empty here
    bool m_manageInterstitialCaching = true;

    // State.
    std::unique_ptr<IAdProviderStrategy> m_adProvider;
    Handle<CCPAConsent> m_ccpaConsent;
};
