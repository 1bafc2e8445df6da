/*
 * Plays an ad network's part with a local dialog. Both ShowAd overloads lead to DisplayAd, which
 * looks up a zone, has the dialog show its placement and passes OnClosed as the callback; OnClosed
 * raises the shared events of KelvoAds before ShowAd returns. Initialize has to run first, as it
 * supplies the zones and the dialog. Without a dialog the events are still raised.
 */
#include "platform/ads/EditorStrategy.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "platform/ads/KelvoAds.h"
#include "platform/ads/MockAd.h"

namespace {

std::string_view TrueOrFalse(bool a_value) {
    return a_value ? "True" : "False";
}

}  // namespace

void EditorStrategy::Initialize(const Configuration& a_configuration) {
    m_adZones = a_configuration.AdZones;
    if (m_adZones.empty()) Log::Error("No Adzones have been setup.");
    for (const AdType type : EnumValues<AdType>()) {
        // k_none names no advert, so the other four types are announced. This comes before the
        // dialog is looked up, so a missing dialog does not hold the events back.
        if (type != AdType::k_none) KelvoAds::Events().AdAvailabilityChanged(type, true);
    }
    const auto dialog = Assets::LoadResource<Template>("MockAd");
    if (!dialog) return Log::Error("The advert's dialog \"MockAd\" is missing.");
    SceneObject& copy = dialog->Instantiate();
    Scenes::Current().KeepAcrossLoads(copy);
    m_adDialog = copy.GetComponentInChildren<MockAd>(true);
    if (m_adDialog) m_adDialog->Object().SetActive(false);
}

void EditorStrategy::Shutdown() {
    // The copy was set to outlive scene loads, so its end is tied to the strategy's instead.
    if (m_adDialog) m_adDialog->Object().Destroy();
}

EditorStrategy::ShowAdResult EditorStrategy::ShowAd(const std::string& a_placement, AdType a_type) {
    DisplayAd(a_type, a_placement);
    return ShowAdResult::Success;
}

EditorStrategy::ShowAdResult EditorStrategy::ShowAd(AdType a_type) {
    DisplayAd(a_type, std::nullopt);
    return ShowAdResult::Success;
}

// The first zone of the type wins when the placement is absent or empty. With rewarded zones "A"
// and "B" in that order, "B" finds the second and "" finds "A". The result points into m_adZones.
const EditorStrategy::AdZone* EditorStrategy::FindZone(AdType a_type,
                                                       const std::optional<std::string>& a_placement) const {
    const auto zone = std::ranges::find_if(m_adZones, [&](const AdZone& a_zone) {
        return a_zone.Type() == a_type &&
               (!a_placement || a_placement->empty() || a_zone.PlacementName() == *a_placement);
    });
    return zone == m_adZones.end() ? nullptr : &*zone;
}

void EditorStrategy::DisplayAd(AdType a_type, const std::optional<std::string>& a_placement) {
    const AdZone* zone = FindZone(a_type, a_placement);
    // An invalid zone counts as none: the dialog then shows "None" and OnClosed gets a null zone.
    if (zone && !zone->IsValid()) zone = nullptr;
    if (!zone) Log::Warning("KelvoAds[Editor] - No ad zones set up for the type or placement.");
    const std::string shown = zone ? zone->PlacementName() : "None";
    // The zone list does not change while the strategy lives, so the pointer stays good until the call ends.
    const auto onClosed = [this, a_type, zone] { OnClosed(a_type, zone); };
    if (m_adDialog) return m_adDialog->Show(a_type, shown, onClosed);
    onClosed();
}

void EditorStrategy::OnClosed(AdType a_type, const AdZone* a_zone) {
    // Cleared before any event goes out, so a listener that asks whether an advert is showing is
    // told no.
    m_isShowingAd = false;
    KelvoAds::SharedEvents& events = KelvoAds::Events();
    events.AdClosed();
    if (a_type == AdType::k_rewardedVideo) {
        // Without a zone the currency is an empty string, while the amount is still 100.
        events.IncentivePerformed(a_zone ? a_zone->RewardCurrencyType() : std::string(), k_nRewardAmount);
    } else if (a_type == AdType::k_interstitial) {
        events.InterstitialClosed();
    }
}

void EditorStrategy::SetDoNotSellData(bool a_doNotSell) {
    Log::Info("Do not sell data: {0}", TrueOrFalse(a_doNotSell));
}

void EditorStrategy::OptOutOfPersonalizedAds(bool a_optOut) {
    Log::Info("Opting out of personalized ads: {0}", TrueOrFalse(a_optOut));
}

bool EditorStrategy::HideAd(AdType /*a_type*/) {
    // One dialog serves all types, so the type does not matter here.
    if (m_adDialog) m_adDialog->Object().SetActive(false);
    return true;
}
