/*
 * Starts the attribution SDK, sends it events and hands its answers to Events(). LogToAttribution
 * sends at once or, with m_rateLimitLogs, queues the event for the routine that spaces them over
 * frames. Tutorial and purchase events bypass that queue and can overtake events waiting in it.
 */
#include <utility>

#include "analytics/KelvoAnalytics.h"
#include "foundation/core/KelvoCore.h"

namespace {

// Prints whatever m_bAttributionLogging says; AttributionLog adds that test. The notice about a
// skipped event comes straight here, so it shows even with logging off.
void WriteLine(std::string_view a_text) {
    KelvoCore::Log(Format("KelvoAnalytics[Attribution]: {0}", a_text));
}

}  // namespace

void KelvoAnalytics::AttributionLog(std::string_view a_text) const {
    if (m_bAttributionLogging) WriteLine(a_text);
}

void KelvoAnalytics::StartAttributionSdk() {
    auto& bridge =
        SceneObject::Create("AttributionConversionData", &Object()).AddComponent<KelvoAnalyticsAttributionBridge>();
    if (m_rateLimitLogs) StartRoutine(SendQueuedAttributionEvents());
    // Both handlers are added before Init and Start, so an answer that arrives during either call
    // is not missed.
    bridge.OnDidReceiveConversionData.Add(this, &KelvoAnalytics::ConversionDataReceived);
    bridge.OnAppOpenAttribution.Add(this, &KelvoAnalytics::AppOpenAttribution);
    m_attribution->Init(m_sAttributionDevKey, m_sAttributionAppId, bridge);
    m_attribution->Start();
    AttributionLog("initialised.");
    Events().SessionStarted(k_eAttribution);
    m_eProvidersStarted |= k_eAttribution;
}

Routine KelvoAnalytics::SendQueuedAttributionEvents() {
    while (true) {
        // Takes the whole queue as one round. Events logged while the routine waits go into the
        // emptied m_eventQueue, so the vector being walked does not change.
        const std::vector<AttributionEvent> round = std::exchange(m_eventQueue, {});
        for (const AttributionEvent& event : round) {
            m_attribution->SendEvent(event.EventName, event.Parameters);
            co_await NextFrame();
            co_await NextFrame();
        }
        // With an empty queue this is the only wait, and without it the loop would never give the
        // frame back. A round of three events takes 3 * 2 + 1 = 7 frames.
        co_await NextFrame();
    }
}

void KelvoAnalytics::LogToAttribution(const std::string& a_eventName, const TextParameters& a_parameters) {
    if (!m_logAllToAttribution) return WriteLine("Skipping logged event " + a_eventName);
    if (!IsActive(k_eAttribution) || !m_attribution) return;
    AttributionLog("logged event " + a_eventName);
    if (!m_rateLimitLogs) return m_attribution->SendEvent(a_eventName, a_parameters);
    // Only the routine empties this queue, and it is started only if m_rateLimitLogs was set when
    // the SDK started, so the flag must be chosen before then.
    m_eventQueue.push_back({a_eventName, a_parameters});
}

void KelvoAnalytics::LogTutorialCompleteToAttribution() {
    if (!IsActive(k_eAttribution) || !m_attribution) return;
    AttributionLog("logged tutorial complete event.");
    const auto& names = m_attribution->PredefinedNames();
    m_attribution->SendEvent(names.tutorialCompletion, {{names.success, "true"}, {names.contentId, "tutorial"}});
}

void KelvoAnalytics::LogPurchaseToAttribution(const std::string& a_productId, const std::string& a_price,
                                              const std::string& a_currency) {
    if (!m_bLogPurchasesToAttribution || !IsActive(k_eAttribution) || !m_attribution) return;
    AttributionLog(Format("logged purchase event: {0} @ {1} {2}", a_productId, a_currency, a_price));
    const auto& names = m_attribution->PredefinedNames();
    // The price text serves as both price and revenue, with the quantity fixed at one: a price of
    // "4.99" reports revenue of "4.99".
    m_attribution->SendEvent(names.purchase, {{names.currency, a_currency},
                                              {names.price, a_price},
                                              {names.revenue, a_price},
                                              {names.quantity, "1"},
                                              {names.contentId, a_productId}});
}

void KelvoAnalytics::ConversionDataReceived(bool a_success, const ObjectParameters& a_data) {
    AttributionLog(Format("ConversionDataReceived. Successful {0}", a_success));
    Events().OnConversionDataReceived(a_success, a_data);
}

void KelvoAnalytics::AppOpenAttribution(bool a_success, const ObjectParameters& a_data) {
    AttributionLog(Format("AppOpenAttribution. Successful {0}", a_success));
    Events().OnAppOpenAttribution(a_success, a_data);
}
