#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/EventParameters.h"
#include "analytics/crash/UnhandledExceptionListener.h"
#include "analytics/providers/KelvoAnalyticsAttributionBridge.h"
#include "analytics/sdk/AnalyticsSdks.h"
#include "engine/core/Log.h"
#include "engine/core/Multicast.h"
#include "foundation/singletons/KelvoSingleton.h"

/// Routes events and user properties to each provider that is enabled, started and in the caller's mask; nothing is
/// kept for one that has not started. It also forwards the log to the crash reporter.
/// Its settings are in assets/resources/KelvoAnalytics.json.
class KelvoAnalytics : public KelvoSingleton<KelvoAnalytics> {
public:
    /// The bits in between name providers that the game does not include.
    enum EAnalyticsProvider : std::int32_t {
        k_eNone = 0,  ///< as a mask: the default set
        k_eProductAnalytics = 8,
        k_eWebAnalytics = 16,
        k_eSocialAppEvents = 128,
        k_eAttribution = 1024,
        k_eAll = 0x0FFFFFFF,
    };
    using Providers = std::int32_t;
    NESTED_ENUM(EAnalyticsGender, k_eUnknown, k_eMale, k_eFemale);

    struct SharedEvents {
        Multicast<EAnalyticsProvider> SessionStarted;
        KelvoAnalyticsAttributionBridge::Answer OnConversionDataReceived;
        KelvoAnalyticsAttributionBridge::Answer OnAppOpenAttribution;
    };

    static void Describe(Fields<KelvoAnalytics>& a_fields);
    static SharedEvents& Events() { return World::Service<SharedEvents>(); }

    static void StartSession();
    static void EndSession();
    static bool IsSessionStarted(Providers a_providers = k_eNone);
    static Providers GetEventProviders(Providers a_providers = k_eNone);

    /// The first two are dropped on a device that is not sampled.
    static void Log(const std::string& a_eventName, Providers a_providers = k_eNone);
    static void Log(const std::string& a_eventName, const TextParameters& a_parameters,
                    Providers a_providers = k_eNone);
    static void Log(const std::string& a_eventName, const ObjectParameters& a_parameters,
                    Providers a_providers = k_eNone);
    /// Adds the payload that is configured under the event's name.
    static void LogWithPayload(const std::string& a_eventName, TextParameters a_parameters = {},
                               Providers a_providers = k_eNone);
    static void LogUserUpdate(const TextParameters& a_properties, Providers a_providers = k_eNone);
    static void LogUserUpdate(const ObjectParameters& a_properties, Providers a_providers = k_eNone);

    /// An empty one is ignored.
    void SetUserID(const std::string& a_userId);
    void InitAttribution();

    // Single providers.
    void LogPurchaseToSocialAppEvents(float a_price, const std::string& a_currency,
                                      const TextParameters& a_parameters = {});
    void LogTutorialCompleteToAttribution();
    void LogPurchaseToAttribution(const std::string& a_productId, const std::string& a_price,
                                  const std::string& a_currency);
    void LogToCrashReporter(std::string_view a_message);
    void SetCrashReporterKey(std::string_view a_key, std::string_view a_value);
    void SetCrashReporterUserId(std::string_view a_userId);
    void LogCrashReporterTag(std::string_view a_message);

    Multicast<> ABTestDataPrepare;
    Multicast<> ABTestDataReceived;
    Multicast<> ABTestDataFinished;

private:
    struct AttributionEvent {
        std::string EventName;
        TextParameters Parameters;
    };

    void OnCreate() override;
    void OnPause(bool a_paused) override;
    void OnQuit() override;
    void OnDestroy() override;
    void SampleDevice();
    void ListenForUserId();
    bool IsActive(Providers a_provider) const { return (m_eProvidersActive & a_provider) != 0; }

    void PrepareProductAnalytics();
    void StartProductAnalytics();
    void LogToProductAnalytics(const std::string& a_eventName);
    void LogToProductAnalytics(const std::string& a_eventName, const ObjectParameters& a_properties);
    void UpdateProductAnalyticsUser(const ObjectParameters& a_properties);
    void ProductAnalyticsLog(std::string_view a_text) const;

    void StartAttributionSession();
    void StartAttributionSdk();
    Routine SendQueuedAttributionEvents();
    void LogToAttribution(const std::string& a_eventName, const TextParameters& a_parameters);
    void ConversionDataReceived(bool a_success, const ObjectParameters& a_data);
    void AppOpenAttribution(bool a_success, const ObjectParameters& a_data);
    void AttributionLog(std::string_view a_text) const;

    Routine WaitForSocialSdk();
    void LogToSocialAppEvents(const std::string& a_eventName, const TextParameters& a_parameters);
    void SocialEventsLog(std::string_view a_text) const;

    void PrepareCrashReporter();
    void CrashReporterReady();
    void OnLogEvent(LogLevel a_level, std::string_view a_message) const;
    void LogCrashBreadcrumb(std::string_view a_eventName, const TextParameters* a_parameters);

    Providers m_eDefaultEventProviders = k_eAll;
    Providers m_eDefaultConfigProviders = k_eAll;
    Providers m_eOtherProvidersEnabled = 1 | 2 | 4 | 32 | 64 | 256 | 512;  ///< nothing is ever sent for them
    int m_nEventSamplingRate = 1;                                          ///< one device in this many sends events
    bool m_bProductAnalyticsActive = false;
    bool m_bProductAnalyticsLogging = true;
    std::string m_sProductAnalyticsApiKey;
    bool m_bSocialEventsActive = true;
    bool m_bSocialEventsLogging = false;
    bool m_bAutoInitAttribution = true;
    bool m_bAttributionActive = true;
    bool m_bAttributionLogging = false;
    std::string m_sAttributionDevKey;
    std::string m_sAttributionAppId;
    bool m_rateLimitLogs = true;  ///< at most one attribution event every second frame
    bool m_logAllToAttribution = true;
    bool m_bLogPurchasesToAttribution = false;
    bool CaptureDebugLogs = true;
    bool CaptureWarningLogs = true;
    bool CaptureErrorLogs = true;
    bool CaptureAsserts = true;  ///< the engine's log has no such level
    bool CaptureExceptions = true;
    bool CaptureAnalyticsEvents = true;
    bool LogStorePurchaseAttempts = true;
    bool LogStorePurchaseAttemptsToAllProvider = true;
    bool LogStoreProductList = true;
    bool m_bRegisterForPushNotifications = true;  ///< no effect on this platform

    Providers m_eProvidersActive = k_eNone;
    Providers m_eProvidersStarted = k_eNone;
    bool m_bEventsSampled = true;
    bool m_bAttributionInited = false;
    // The world owns these, and each may be null.
    ProductAnalyticsSdk* m_productAnalytics = nullptr;
    AttributionSdk* m_attribution = nullptr;
    SocialAppEventsSdk* m_socialAppEvents = nullptr;
    CrashReporterSdk* m_crashReporter = nullptr;
    std::map<std::string, std::string> m_transactionReceiptDict;  ///< by transaction id
    std::vector<AttributionEvent> m_eventQueue;
    std::optional<::Log::Listener> m_logListener;
    std::optional<UnhandledExceptionListener> m_exceptionListener;
};
