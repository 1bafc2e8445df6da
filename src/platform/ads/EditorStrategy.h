#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "platform/ads/IAdProviderStrategy.h"

class MockAd;

/// A stand-in ad network: it shows a plain dialog naming the advert, which closes at once, and pays every rewarded
/// video 100 of its zone's currency. Every type is always available.
class EditorStrategy final : public IAdProviderStrategy {
public:
    static constexpr int k_nRewardAmount = 100;

    bool IsShowingAd() const override { return m_isShowingAd; }
    void SetIsShowingAd(bool a_showing) override { m_isShowingAd = a_showing; }
    void Initialize(const Configuration& a_configuration) override;
    void Shutdown() override;
    ShowAdResult ShowAd(const std::string& a_placement, AdType a_type) override;
    ShowAdResult ShowAd(AdType a_type) override;
    bool IsAdTypeAvailable(AdType /*a_type*/) const override { return true; }
    bool IsAdZoneAvailable(const std::string& /*a_placement*/) const override { return true; }
    void CacheAd(AdType /*a_type*/) override {}
    void SetGDPRConsent(GDPRConsent a_consent) override { m_gdrpDecision = a_consent; }
    GDPRConsent GetGDPRConsent() const override { return m_gdrpDecision; }
    void SetDoNotSellData(bool a_doNotSell) override;
    void OptOutOfPersonalizedAds(bool a_optOut) override;
    bool HideAd(AdType a_type) override;
    void OnApplicationPause(bool /*a_paused*/) override {}

private:
    void DisplayAd(AdType a_type, const std::optional<std::string>& a_placement);
    const AdZone* FindZone(AdType a_type, const std::optional<std::string>& a_placement) const;
    void OnClosed(AdType a_type, const AdZone* a_zone);

    Handle<MockAd> m_adDialog;
    std::vector<AdZone> m_adZones;
    GDPRConsent m_gdrpDecision = GDPRConsent::Unknown;
    bool m_isShowingAd = false;
};
