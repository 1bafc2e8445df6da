/*
 * Owns the ad provider and checks requests against the configured zones before passing them on.
 * Requests by index go through ZoneAt and then the same path as those by placement; Report turns
 * the provider's result into a bool and, on failure, an error event. OnCreate has to run before
 * any request, since most methods use the provider without a null test.
 */
#include "platform/ads/KelvoAds.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/data/Codec.h"
#include "engine/scene/SceneObject.h"
#include "platform/ads/EditorStrategy.h"

REGISTER_TYPE(KelvoAds);

void KelvoAds::Describe(Fields<KelvoAds>& a_fields) {
    a_fields.Base<Component>().FIELD(m_adZones).FIELD(m_verboseLogging).FIELD(m_appKey);
    a_fields.FIELD(m_manageInterstitialCaching);
}

bool KelvoAds::IsShowingAd() {
    return Exists() && Get()->m_adProvider->IsShowingAd();
}

void KelvoAds::OnCreate() {
    m_adProvider = std::make_unique<EditorStrategy>();
    Configuration configuration;
    configuration.ApiKey = m_appKey;
    configuration.AdZones = m_adZones;
    configuration.PreloadInterstitial = m_manageInterstitialCaching;
    configuration.VerboseLogging = m_verboseLogging;
    m_adProvider->Initialize(configuration);

    m_ccpaConsent = Object().AddComponent<CCPAConsent>();
    // A decision made earlier is applied by hand, and later ones arrive through the subscription
    // below. Both end in OnCCPAConsentUpdated, which needs the provider to exist already.
    if (CCPAConsent::HasCCPADecision()) OnCCPAConsentUpdated(CCPAConsent::UserCCPADecision());
    m_ccpaConsent->CCPAConsentUpdated.Add(this, &KelvoAds::OnCCPAConsentUpdated);
}

void KelvoAds::OnDestroy() {
    // The provider is null if OnCreate has not run.
    if (m_adProvider) m_adProvider->Shutdown();
}

void KelvoAds::OnPause(bool a_paused) {
    if (m_adProvider) m_adProvider->OnApplicationPause(a_paused);
}

bool KelvoAds::ShowAd(AdType a_type, const std::optional<std::string>& a_placement) {
    // Without a placement no zone is checked here. An empty string is still a placement: it can
    // match only invalid zones and so ends in ZoneNotCorrect.
    if (!a_placement) return Report(m_adProvider->ShowAd(a_type));
    const auto zone = std::ranges::find(m_adZones, *a_placement, &AdZone::PlacementName);
    // Only the first zone with this placement is considered. Asking for a banner at a placement
    // whose first zone is an interstitial fails without reaching the provider.
    if (zone == m_adZones.end() || !zone->IsValid() || zone->Type() != a_type) {
        return Report(ShowAdResult::ZoneNotCorrect);
    }
    return Report(m_adProvider->ShowAd(zone->PlacementName(), a_type));
}

bool KelvoAds::Report(ShowAdResult a_result) const {
    if (a_result == ShowAdResult::Success) return true;
    Events().ErrorOccured(a_result,
                          {a_result, EnumName(a_result), "Unable to show ad. Placement or type is incorrect."});
    return false;
}

const KelvoAds::AdZone* KelvoAds::ZoneAt(int a_zoneIndex) const {
    // With three zones, -1, -2 and 0 all give the first, 2 gives the last, and 3 or -3 gives null.
    // An empty list gives null for every index.
    if (a_zoneIndex == k_nDefaultAdZone || a_zoneIndex == k_nCurrentAdZone) a_zoneIndex = 0;
    if (a_zoneIndex < 0 || a_zoneIndex >= std::ssize(m_adZones)) return nullptr;
    const AdZone& zone = m_adZones[a_zoneIndex];
    return zone.IsValid() ? &zone : nullptr;
}

bool KelvoAds::ShowAd(int a_zoneIndex) {
    const AdZone* zone = ZoneAt(a_zoneIndex);
    return zone && ShowAd(zone->Type(), zone->PlacementName());
}

void KelvoAds::CacheAd(int a_zoneIndex) {
    // Caching goes by type, so zones of one type share the request.
    if (const AdZone* zone = ZoneAt(a_zoneIndex)) m_adProvider->CacheAd(zone->Type());
}

bool KelvoAds::IsAdCached(int a_zoneIndex) const {
    const AdZone* zone = ZoneAt(a_zoneIndex);
    return zone && m_adProvider->IsAdTypeAvailable(zone->Type());
}

void KelvoAds::CachePlacement(const std::string& a_placement) {
    const AdZone* zone = GetAdInfo(a_placement);
    // GetAdInfo also returns invalid zones, hence the second test.
    if (zone && zone->IsValid()) TryCacheAd(zone->Type());
}

const KelvoAds::AdZone* KelvoAds::GetAdInfo(const std::string& a_placement) const {
    const auto zone = std::ranges::find(m_adZones, a_placement, &AdZone::PlacementName);
    const AdZone* found = zone == m_adZones.end() ? nullptr : &*zone;
    if (!found || !found->IsValid()) {
        Log::Warning("Unable to get info for adzone {0}. Ensure that the adzone exists.", a_placement);
    }
    return found;
}

void KelvoAds::OnCCPAConsentUpdated(CCPAConsent::CCPADecision a_decision) {
    // Any decision other than LimitedDataUse passes false, which also withdraws an earlier true.
    m_adProvider->SetDoNotSellData(a_decision == CCPAConsent::CCPADecision::LimitedDataUse);
}
