#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/EventParameters.h"
#include "analytics/crash/UnhandledExceptionListener.h"
#include "analytics/payloads/Payloads.h"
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

    static constexpr std::string_view k_sDefaultPayloadConfigFile = "KelvoAnalytics_PayloadConfig";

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

    // Typed events. Each goes to the providers that have a form for it, and most leave a breadcrumb.
    static void LogPurchaseItem(const std::string& a_item, const std::string& a_currency, int a_cost, int a_quantity,
                                Providers a_providers = k_eNone);
    static void LogBuyIn(const std::string& a_paymentProvider, const std::string& a_rewardCurrency, int a_rewardAmount,
                         double a_localCost, const std::string& a_localCurrency, Providers a_providers = k_eNone);
    static void LogRevenue(double a_revenue, const std::string& a_currencyCode, Providers a_providers = k_eNone);
    static void LogCurrencyGiven(const std::string& a_givenCurrency, int a_amount, const std::string& a_rewardType,
                                 float a_bonus, Providers a_providers = k_eNone);
    static void LogCurrencySpent(const std::string& a_spentCurrency, int a_amount, const std::string& a_itemType,
                                 const std::string& a_itemName, float a_discount, Providers a_providers = k_eNone);
    static void LogCurrencyBalance(const std::string& a_currency, int a_balance, Providers a_providers = k_eNone);
    static void LogTutorialComplete(Providers a_providers = k_eNone);
    static void LogLevelComplete(const FormatArgument& a_level, Providers a_providers = k_eNone);
    static void LogGender(EAnalyticsGender a_gender, Providers a_providers = k_eNone);
    static void LogScreen(const std::string& a_screenName, Providers a_providers = k_eNone);
    /// Sends nothing; keeps the first receipt of each transaction.
    static void LogPurchaseAttempt(const std::string& a_productId, const std::string& a_transactionId,
                                   const std::string& a_receiptBase64, std::string_view a_receiptBytes,
                                   const std::string& a_signature, bool a_successful, bool a_isActualSale,
                                   Providers a_providers = k_eNone);
    const std::map<std::string, std::string>& TransactionReceipts() const { return m_transactionReceiptDict; }

    // For providers with strict naming rules.
    static std::string FormatEventName(std::string_view a_name);
    static std::string FormatParamName(std::string_view a_name) { return FormatEventName(a_name); }
    static std::string FormatParamValue(std::string_view a_value);
    static std::string FormatUserPropertyName(std::string_view a_name);
    static std::string FormatUserPropertyValue(std::string_view a_value);

    // For developers: each writes a warning.
    static void ShowAnalytics(std::string_view a_eventName);
    static void ShowAnalytics(std::string_view a_eventName, const TextParameters& a_parameters);
    static void ShowAnalytics(std::string_view a_eventName, std::string_view a_format,
                              std::span<const FormatArgument> a_arguments);
    static void TestSampling(int a_sampleRate);

    // Payloads; see Payloads.h.
    /// The parameters with the event's payload added.
    static TextParameters GetPayload(std::string_view a_eventName, TextParameters a_parameters = {});
    void LoadPayloadConfigTextAsset(std::string_view a_assetFile);
    void LoadPayloadConfigDefault();
    void LoadPayloadConfigFile(const Path& a_file);
    void PayloadLog(std::string_view a_message) const;

    // Remote configuration. An answer that is missing or of the wrong kind gives the default.
    static Providers GetConfigProviders(Providers a_providers = k_eNone);
    static std::string GetABTestAttributeString(std::string_view a_attribute, std::string a_default,
                                                Providers a_providers = k_eNone);
    static int GetABTestAttributeInt(std::string_view a_attribute, int a_default, Providers a_providers = k_eNone);
    static bool GetABTestAttributeBool(std::string_view a_attribute, bool a_default, Providers a_providers = k_eNone);
    static float GetABTestAttributeFloat(std::string_view a_attribute, float a_default,
                                         Providers a_providers = k_eNone);
    static std::string GetABTestItemAttributeString(std::string_view a_item, std::string_view a_attribute,
                                                    std::string a_default, Providers a_providers = k_eNone);
    static int GetABTestItemAttributeInt(std::string_view a_item, std::string_view a_attribute, int a_default,
                                         Providers a_providers = k_eNone);
    static bool GetABTestItemAttributeBool(std::string_view a_item, std::string_view a_attribute, bool a_default,
                                           Providers a_providers = k_eNone);
    static float GetABTestItemAttributeFloat(std::string_view a_item, std::string_view a_attribute, float a_default,
                                             Providers a_providers = k_eNone);
    static AttributePath SplitAttributeName(std::string_view a_path) { return AttributePath::Split(a_path); }
    /// Calls the component's "SetAttribute" with "MEMBER.VALUE".
    static void ApplyAttributeUsingMessage(std::string_view a_key, const Boxed& a_value);
    /// Sets a number or bool field, but only one that has been registered.
    static void ApplyAttributeUsingReflection(std::string_view a_key, const Boxed& a_value);
    static void RegisterRemoteField(std::string_view a_componentType, std::string_view a_field);
    /// For a provider to call when new data has come.
    void ProcessABTestData();

    // No provider here hands over its data as a whole.
    bool HasReceivedABTestData() const { return true; }
    Json ABTestData() const { return GetABTestData(); }
    static Json GetABTestData(Providers /*a_providers*/ = k_eNone) { return {}; }
    static Json GetABTestItem(std::string_view /*a_item*/, Providers /*a_providers*/ = k_eNone) { return {}; }
    static void ApplyABTestAttributes(Providers /*a_providers*/ = k_eNone) {}
    static void ApplyABTestAttributes(std::string_view /*a_item*/, Providers /*a_providers*/ = k_eNone) {}
    static void AutoApplyABTestAttributes(Providers /*a_providers*/ = k_eNone) {}
    static void AutoApplyABTestAttributes(std::string_view /*a_item*/, Providers /*a_providers*/ = k_eNone) {}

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

    Providers Running(Providers a_providers) const { return a_providers & m_eProvidersActive & m_eProvidersStarted; }
    void PreparePayloads();
    static void LogAttributeApplied(std::string_view a_key, const Boxed& a_value);
    /// To product analytics, as a web hit if it has a label, and as the breadcrumb "LogNAME".
    static void LogTyped(const std::string& a_name, const TextParameters& a_parameters, Providers a_providers,
                         const std::optional<std::string>& a_webLabel = {}, int a_webValue = 0);
    static void LeaveBreadcrumb(std::string_view a_name, const TextParameters& a_parameters);

    void PrepareWebHits();
    void StartWebHits();
    /// With the parameters that all hits have.
    std::string HitUrl(std::string_view a_type) const;
    void SendWebEvent(std::string_view a_category, std::string_view a_action, const std::optional<std::string>& a_label,
                      std::optional<int> a_value);
    void SendWebScreenView(std::string_view a_screenName);
    /// The first whole number becomes the hit's value, and the first other text its label.
    void SendWebEventFromParameters(const std::string& a_eventName, const TextParameters& a_parameters);
    Routine Submit(std::string a_url);
    void WebLog(std::string_view a_text) const;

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
    bool m_bWebHitsActive = true;
    bool m_bWebHitsLogEvents = true;
    bool m_bWebHitsLogScreens = true;
    bool m_bWebHitsLogging = false;
    bool m_bVerbose = false;
    std::string m_sWebEndpoint;  ///< "https://HOST"; without one no hit is sent
    std::string m_sWebPropertyId;
    std::string m_sWebAppName;
    int m_nWebSampleRate = 100;  ///< one device in this many sends hits
    std::string m_sWebDefaultEventCategory = "Game";
    bool m_bUsePayloads = false;
    bool m_bPreCacheReflection = true;
    bool m_bPayloadLogging = false;
    std::string m_payloadConfig;  ///< a file among the assets; the default is a resource
    std::string m_sPayloadDataSourceObject;
    std::string m_sPayloadDataSourceScript;
    bool m_bRemoteConfigLogging = false;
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
    bool m_bSample = false;  ///< this device sends web hits
    std::string m_sLang;
    std::string m_sScreenRes;
    std::string m_sClientId;
    Payloads m_payloads;
    std::set<std::string> m_remoteFields;  ///< "COMPONENT.FIELD"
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
