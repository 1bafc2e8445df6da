/*
 * Connects a test page to the ads service. OnStart first obtains the service and subscribes to its
 * events, then fills the labels and dropdowns from it. Button methods pass requests on to the
 * service, and the results come back through the events, which write to the log or update the
 * availability labels. OnDestroy undoes the subscriptions.
 */
#include "devtools/services/AdsPage.h"

#include <string>
#include <vector>

#include "devtools/services/Dropdowns.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Log.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"

namespace KelvoPlatform::Testing {

REGISTER_TYPE(Ads);

namespace {

const char* TrueOrFalse(bool a_value) {
    return a_value ? "True" : "False";
}

}  // namespace

void Ads::Describe(Fields<Ads>& a_fields) {
    a_fields.Base<Component>().FIELD(m_interstitialAdZone).FIELD(m_rewardedVideoAdZone).FIELD(m_gdprOptions);
    a_fields.FIELD(m_interstitalAvailableText).FIELD(m_rewardedVideoAvailableText);
    a_fields.METHOD(ShowRewardedVideoForPlacement).METHOD(ShowInterstitialForPlacement).METHOD(ShowRewardedVideo);
    a_fields.METHOD(ShowInterstitial).METHOD(CacheInterstitial);
}

void Ads::OnCreate() {
    // The menu shows it.
    Object().SetActive(false);
}

void Ads::OnStart() {
    // The order matters: SetupUI reads availability and zones through m_ads, which SetupAds sets.
    SetupAds();
    SetupUI();
}

void Ads::SetupAds() {
    m_ads = KelvoAds::Create();
    KelvoAds::SharedEvents& events = KelvoAds::Events();
    events.AdClosed.Add(this, &Ads::OnAdClosed);
    events.ErrorOccured.Add(this, &Ads::OnErrorOccured);
    events.AdAvailabilityChanged.Add(this, &Ads::OnAdStateChanged);
    events.IncentivePerformed.Add(this, &Ads::OnIncentivePerformed);
    events.InterstitialClosed.Add(this, &Ads::OnInterstitialClosed);
}

void Ads::SetupUI() {
    // The labels need a first value from a direct query, because OnAdStateChanged writes them only
    // when availability changes.
    m_interstitalAvailableText->SetText(TrueOrFalse(m_ads->IsInterstitialAvailable()));
    m_rewardedVideoAvailableText->SetText(TrueOrFalse(m_ads->IsRewardedVideoAvailable()));
    std::vector<std::string> rewarded;
    std::vector<std::string> interstitial;
    // Each zone goes into the list of its own type, and a zone of another type into neither, so a
    // placement button can't offer a zone of the wrong kind.
    for (const KelvoAds::AdZone& zone : m_ads->AdZones()) {
        if (zone.Type() == AdType::k_rewardedVideo) rewarded.push_back(zone.Name());
        if (zone.Type() == AdType::k_interstitial) interstitial.push_back(zone.Name());
    }
    m_rewardedVideoAdZone->SetOptions(std::move(rewarded));
    m_interstitialAdZone->SetOptions(std::move(interstitial));
    m_gdprOptions->OnValueChanged().Add(this, &Ads::OnGDPRValueChanged);
    ListNamesOf<KelvoAds::GDPRConsent>(*m_gdprOptions);
}

void Ads::ShowRewardedVideoForPlacement() const {
    // With no zone to select, SelectedOption gives nothing and the press does nothing.
    if (const auto zone = SelectedOption(*m_rewardedVideoAdZone)) m_ads->ShowRewardedVideo(*zone);
}

void Ads::ShowInterstitialForPlacement() const {
    if (const auto zone = SelectedOption(*m_interstitialAdZone)) m_ads->ShowInterstitial(*zone);
}

void Ads::OnAdClosed() {
    Log::Info("Ads: Ad closed.");
}

void Ads::OnErrorOccured(KelvoAds::ShowAdResult /*a_result*/, const KelvoAds::ErrorDescription& /*a_error*/) {
    Log::Info("Error Occured");
}

void Ads::OnIncentivePerformed(const std::string& a_currency, int a_amount) {
    Log::Info("Ads: Incentive performed. Rewarded: {0} {1}", a_amount, a_currency);
}

void Ads::OnInterstitialClosed() {
    Log::Info("Ads: Interstitial ad closed.");
}

void Ads::OnAdStateChanged(AdType a_type, bool a_available) const {
    // Both handles are tested because the event can arrive when a label isn't there; the change is
    // then dropped. A type other than these two changes no label.
    if (a_type == AdType::k_rewardedVideo && m_rewardedVideoAvailableText) {
        m_rewardedVideoAvailableText->SetText(TrueOrFalse(a_available));
    } else if (a_type == AdType::k_interstitial && m_interstitalAvailableText) {
        m_interstitalAvailableText->SetText(TrueOrFalse(a_available));
    }
}

void Ads::OnDestroy() {
    // The events belong to KelvoAds and not to this page, so they can outlive it. Each one
    // subscribed to in SetupAds needs its RemoveAll here, or it would keep calling a destroyed
    // page.
    KelvoAds::SharedEvents& events = KelvoAds::Events();
    events.AdClosed.RemoveAll(this);
    events.ErrorOccured.RemoveAll(this);
    events.AdAvailabilityChanged.RemoveAll(this);
    events.IncentivePerformed.RemoveAll(this);
    events.InterstitialClosed.RemoveAll(this);
    // Clear drops every listener of the dropdown, not just this page's. The test covers a dropdown
    // that has gone before the page.
    if (m_gdprOptions) m_gdprOptions->OnValueChanged().Clear();
}

}  // namespace KelvoPlatform::Testing
