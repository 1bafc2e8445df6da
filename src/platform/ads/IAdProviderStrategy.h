/*
 * Sets the calls an ad network has to answer; KelvoAds holds one implementation and forwards to
 * it. It calls Initialize as soon as the provider is made and Shutdown when it is itself
 * destroyed.
 */
#pragma once

#include <string>

#include "platform/ads/AdDefinitions.h"

/// An ad network, as the ads facade drives it.
class IAdProviderStrategy : public AdDefinitions {
public:
    // KelvoAds deletes its provider through this base type, which needs a virtual destructor.
    virtual ~IAdProviderStrategy() = default;

    virtual bool IsShowingAd() const = 0;
    virtual void SetIsShowingAd(bool a_showing) = 0;
    virtual void Initialize(const Configuration& a_configuration) = 0;
    virtual void Shutdown() = 0;
    virtual ShowAdResult ShowAd(const std::string& a_placement, AdType a_type) = 0;
    // Used when the caller names no placement, which leaves the choice of zone to the provider.
    virtual ShowAdResult ShowAd(AdType a_type) = 0;
    virtual bool IsAdTypeAvailable(AdType a_type) const = 0;
    virtual bool IsAdZoneAvailable(const std::string& a_placement) const = 0;
    virtual void CacheAd(AdType a_type) = 0;
    virtual void SetGDPRConsent(GDPRConsent a_consent) = 0;
    virtual GDPRConsent GetGDPRConsent() const = 0;
    virtual void SetDoNotSellData(bool a_doNotSell) = 0;
    virtual void OptOutOfPersonalizedAds(bool a_optOut) = 0;
    virtual bool HideAd(AdType a_type) = 0;
    virtual void OnApplicationPause(bool a_paused) = 0;
};
