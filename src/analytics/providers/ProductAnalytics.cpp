/*
 * Connects the game's analytics to whichever ProductAnalyticsSdk the World holds.
 * PrepareProductAnalytics finds the service and gives it the logging flag and the key, and
 * StartProductAnalytics then opens the session. The event and user methods share
 * m_productAnalytics and do nothing while it is null, so a game without the service still runs.
 */
#include "analytics/KelvoAnalytics.h"
#include "foundation/core/KelvoCore.h"

void KelvoAnalytics::ProductAnalyticsLog(std::string_view a_text) const {
    if (m_bProductAnalyticsLogging) KelvoCore::Log(Format("KelvoAnalytics[Product]: {0}", a_text));
}

void KelvoAnalytics::PrepareProductAnalytics() {
    // Set before the lookup, so the provider counts as active even when no service is found.
    m_eProvidersActive |= k_eProductAnalytics;
    m_productAnalytics = World::FindService<ProductAnalyticsSdk>();
    if (!m_productAnalytics)
        return KelvoCore::Log("KelvoAnalytics[Product]: ERROR: no product-analytics instance exists.");
    m_productAnalytics->SetLogging(m_bProductAnalyticsLogging);
    m_productAnalytics->Init(m_sProductAnalyticsApiKey);
}

void KelvoAnalytics::StartProductAnalytics() {
    m_eProvidersStarted |= k_eProductAnalytics;
    ProductAnalyticsLog("starting session");
    if (m_productAnalytics) m_productAnalytics->StartSession();
    // Raised with or without a service, so listeners hear of the session either way. The
    // "StartSession" event after it is dropped if the pointer is null.
    Events().SessionStarted(k_eProductAnalytics);
    LogToProductAnalytics("StartSession");
}

void KelvoAnalytics::LogToProductAnalytics(const std::string& a_eventName) {
    if (!m_productAnalytics) return;
    ProductAnalyticsLog("event " + a_eventName);
    m_productAnalytics->LogEvent(a_eventName);
}

void KelvoAnalytics::LogToProductAnalytics(const std::string& a_eventName, const ObjectParameters& a_properties) {
    if (!m_productAnalytics) return;
    ProductAnalyticsLog("event " + a_eventName + " " + Json(a_properties).Dump());
    m_productAnalytics->LogEventKelvo(a_eventName, a_properties);
}

void KelvoAnalytics::UpdateProductAnalyticsUser(const ObjectParameters& a_properties) {
    if (!m_productAnalytics) return;
    ProductAnalyticsLog("user properties " + Json(a_properties).Dump());
    m_productAnalytics->SetUserPropertiesKelvo(a_properties);
}
