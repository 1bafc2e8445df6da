/*
 * Declares a page whose show, cache and consent methods forward to the ads service through m_ads.
 * That handle is set by SetupAds, so none of them may run before it.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/ads/KelvoAds.h"

class Dropdown;
class Text;

namespace KelvoPlatform::Testing {

/// Shows adverts by type and by zone, and logs what comes of them.
class Ads final : public Component {
public:
    using AdType = KelvoAds::AdType;

    static void Describe(Fields<Ads>& a_fields);

    void SetupAds();
    void SetupUI();
    void ShowRewardedVideoForPlacement() const;
    void ShowInterstitialForPlacement() const;
    // Names no zone, unlike the ForPlacement methods, which pass the one selected in the dropdown.
    void ShowRewardedVideo() const { m_ads->ShowRewardedVideo(); }
    void ShowInterstitial() const { m_ads->ShowInterstitial(); }
    void CacheInterstitial() const { m_ads->CacheInterstitial(); }
    // The number is cast unchecked. Since it comes from the dropdown's index, the GDPRConsent
    // values must run from 0 without gaps in the order listed: index 1 becomes the enumerator
    // whose value is 1.
    void SetGDPRConsent(int a_consent) const { m_ads->SetGDPRConsent(static_cast<KelvoAds::GDPRConsent>(a_consent)); }
    void OnGDPRValueChanged(int a_index) const { SetGDPRConsent(a_index); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static void OnAdClosed();
    static void OnErrorOccured(KelvoAds::ShowAdResult a_result, const KelvoAds::ErrorDescription& a_error);
    void OnAdStateChanged(AdType a_type, bool a_available) const;
    static void OnIncentivePerformed(const std::string& a_currency, int a_amount);
    static void OnInterstitialClosed();

    Handle<KelvoAds> m_ads;
    Handle<Dropdown> m_interstitialAdZone;
    Handle<Dropdown> m_rewardedVideoAdZone;
    Handle<Dropdown> m_gdprOptions;
    Handle<Text> m_interstitalAvailableText;
    Handle<Text> m_rewardedVideoAvailableText;
};

}  // namespace KelvoPlatform::Testing
