/*
 * Sends events and purchases to the social service under the service's own names. Names and
 * parameter keys are first looked up in the tables of the SDK, and whatever is not listed there
 * goes out under the game's name. WaitForSocialSdk holds back the activation event and the started
 * mark until the SDK reports that it is initialized.
 */
#include <algorithm>

#include "analytics/KelvoAnalytics.h"
#include "foundation/core/KelvoCore.h"

namespace {

// A linear search by the game's name. With a table entry {"Level", "level"}, "Level" gives
// "level", while an unlisted "Coins" comes back unchanged.
std::string Predefined(std::span<const SocialAppEventsSdk::Constant> a_constants, std::string_view a_name) {
    const auto constant = std::ranges::find(a_constants, a_name, &SocialAppEventsSdk::Constant::name);
    return std::string(constant == a_constants.end() ? a_name : constant->value);
}

std::string ToSocialEventName(const SocialAppEventsSdk& a_sdk, std::string_view a_eventName) {
    std::string name = Predefined(a_sdk.EventNames(), a_eventName);
    // Done after the lookup, so dots in a predefined value are replaced as well: an unlisted
    // "Shop.Open" is sent as "Shop_Open".
    std::ranges::replace(name, '.', '_');
    return name;
}

std::string ToSocialParameterKey(const SocialAppEventsSdk& a_sdk, std::string_view a_key) {
    return Predefined(a_sdk.ParameterNames(), a_key);
}

ObjectParameters ToSocialParameters(const SocialAppEventsSdk& a_sdk, const TextParameters& a_parameters) {
    ObjectParameters converted;
    for (const auto& [key, value] : a_parameters) converted.push_back({ToSocialParameterKey(a_sdk, key), value});
    return converted;
}

}  // namespace

void KelvoAnalytics::SocialEventsLog(std::string_view a_text) const {
    if (m_bSocialEventsLogging) KelvoCore::Log(Format("KelvoAnalytics[Social]: {0}", a_text));
}

// Asks once per frame and goes on in the same call if the SDK is ready at once. The pointer must
// be set before this routine starts.
Routine KelvoAnalytics::WaitForSocialSdk() {
    while (!m_socialAppEvents->IsInitialized()) co_await NextFrame();
    m_socialAppEvents->LogAppEvent(m_socialAppEvents->ActivatedAppEvent(), std::nullopt, {});
    SocialEventsLog("app activated");
    Events().SessionStarted(k_eSocialAppEvents);
    m_eProvidersStarted |= k_eSocialAppEvents;
}

void KelvoAnalytics::LogToSocialAppEvents(const std::string& a_eventName, const TextParameters& a_parameters) {
    const ObjectParameters parameters = ToSocialParameters(*m_socialAppEvents, a_parameters);
    const std::string name = ToSocialEventName(*m_socialAppEvents, a_eventName);
    SocialEventsLog("event " + name + " " + Json(parameters).Dump());
    m_socialAppEvents->LogAppEvent(name, std::nullopt, parameters);
}

void KelvoAnalytics::LogPurchaseToSocialAppEvents(float a_price, const std::string& a_currency,
                                                  const TextParameters& a_parameters) {
    // The conversion below dereferences the pointer, so this check has to come first.
    if (!m_socialAppEvents) return;
    SocialEventsLog(Format("purchase {0} {1}", a_currency, a_price));
    m_socialAppEvents->LogPurchase(a_price, a_currency, ToSocialParameters(*m_socialAppEvents, a_parameters));
}
