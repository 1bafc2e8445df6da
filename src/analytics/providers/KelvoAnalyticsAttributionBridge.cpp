/*
 * Turns the attribution SDK's text callbacks into two events, each with a success flag and a
 * parameter map. The four handlers differ only in event, tag and flag; PassOn writes the raw text
 * to the SDK's log and then raises the event.
 */
#include "analytics/providers/KelvoAnalyticsAttributionBridge.h"

#include "analytics/sdk/AnalyticsSdks.h"
#include "engine/scene/World.h"

REGISTER_TYPE(KelvoAnalyticsAttributionBridge);

namespace {

void PassOn(const KelvoAnalyticsAttributionBridge::Answer& a_event, std::string_view a_tag, bool a_success,
            const std::string& a_text) {
    if (auto* sdk = World::FindService<AttributionSdk>()) sdk->WriteLog(a_tag, a_text);
    // The error text travels under the key "error", so listeners get the same kind of map either
    // way.
    if (!a_success) return a_event(false, {{"error", a_text}});
    const auto json = Json::TryParse(a_text);
    // Text that is not a JSON object, such as "[1, 2]", still counts as success but gives an empty
    // map.
    a_event(true, json && json->AsObject() ? *json->AsObject() : ObjectParameters{});
}

}  // namespace

void KelvoAnalyticsAttributionBridge::onConversionDataSuccess(const std::string& a_json) {
    PassOn(OnDidReceiveConversionData, "didReceiveConversionData", true, a_json);
}

void KelvoAnalyticsAttributionBridge::onConversionDataFail(const std::string& a_error) {
    PassOn(OnDidReceiveConversionData, "didReceiveConversionDataWithError", false, a_error);
}

void KelvoAnalyticsAttributionBridge::onAppOpenAttribution(const std::string& a_json) {
    PassOn(OnAppOpenAttribution, "onAppOpenAttribution", true, a_json);
}

void KelvoAnalyticsAttributionBridge::onAppOpenAttributionFailure(const std::string& a_error) {
    PassOn(OnAppOpenAttribution, "onAppOpenAttributionFailure", false, a_error);
}
