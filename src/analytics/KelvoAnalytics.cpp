/*
 * Prepares the analytics SDKs, tracks which of them are running and passes events and user
 * properties on to those. OnCreate looks up the SDKs and builds the mask of active providers,
 * StartSession starts the active ones, and the logging calls send to what GetEventProviders leaves
 * of the caller's mask. The static entry points reach the single object through Get and have no
 * effect while there is none. Sampling is a separate gate: SampleDevice sets one flag for the
 * device, and the two Log overloads without JSON values test it before they do anything else.
 */
#include "analytics/KelvoAnalytics.h"

#include "analytics/StoreLogging.h"
#include "foundation/core/KelvoCore.h"
#include "platform/consent/UserDetails.h"

REGISTER_TYPE(KelvoAnalytics);

void KelvoAnalytics::Describe(Fields<KelvoAnalytics>& a_fields) {
    a_fields.Base<Component>().FIELD(m_eDefaultEventProviders).FIELD(m_eDefaultConfigProviders);
    a_fields.FIELD(m_eOtherProvidersEnabled).FIELD(m_nEventSamplingRate).FIELD(m_bRegisterForPushNotifications);
    a_fields.FIELD(m_bProductAnalyticsActive).FIELD(m_bProductAnalyticsLogging).FIELD(m_sProductAnalyticsApiKey);
    a_fields.FIELD(m_bWebHitsActive).FIELD(m_bWebHitsLogEvents).FIELD(m_bWebHitsLogScreens).FIELD(m_bWebHitsLogging);
    a_fields.FIELD(m_bVerbose).FIELD(m_sWebEndpoint).FIELD(m_sWebPropertyId).FIELD(m_sWebAppName);
    a_fields.FIELD(m_nWebSampleRate).FIELD(m_sWebDefaultEventCategory).FIELD(m_bRemoteConfigLogging);
    a_fields.FIELD(m_bUsePayloads).FIELD(m_bPreCacheReflection).FIELD(m_bPayloadLogging).FIELD(m_payloadConfig);
    a_fields.FIELD(m_sPayloadDataSourceObject).FIELD(m_sPayloadDataSourceScript);
    a_fields.FIELD(m_bSocialEventsActive).FIELD(m_bSocialEventsLogging);
    a_fields.FIELD(m_bAutoInitAttribution).FIELD(m_bAttributionActive).FIELD(m_bAttributionLogging);
    a_fields.FIELD(m_sAttributionDevKey).FIELD(m_sAttributionAppId).FIELD(m_rateLimitLogs);
    a_fields.FIELD(m_logAllToAttribution).FIELD(m_bLogPurchasesToAttribution);
    a_fields.FIELD(CaptureDebugLogs).FIELD(CaptureWarningLogs).FIELD(CaptureErrorLogs).FIELD(CaptureAsserts);
    a_fields.FIELD(CaptureExceptions).FIELD(CaptureAnalyticsEvents);
    a_fields.FIELD(LogStorePurchaseAttempts).FIELD(LogStorePurchaseAttemptsToAllProvider).FIELD(LogStoreProductList);
}

void KelvoAnalytics::OnCreate() {
    // The lookups come first because ListenForUserId, at the end of this method, may call
    // SetUserID at once, and that uses these pointers.
    m_attribution = World::FindService<AttributionSdk>();
    m_socialAppEvents = World::FindService<SocialAppEventsSdk>();
    m_crashReporter = World::FindService<CrashReporterSdk>();

    SampleDevice();
    // InitAttribution adds its bits to this mask, so a plain assignment after it would wipe them
    // out.
    m_eProvidersActive = m_eOtherProvidersEnabled;
    if (m_bProductAnalyticsActive) PrepareProductAnalytics();
    if (m_bAutoInitAttribution) InitAttribution();
    PreparePayloads();
    PrepareWebHits();
    PrepareCrashReporter();
    if (LogStorePurchaseAttempts) {
        Object().AddComponent<LogStorePurchaseAttempt>().LogToAllAnalyticsProviders =
            LogStorePurchaseAttemptsToAllProvider;
    }
    // The leading colons are needed: inside the class the plain name means the bool setting, which
    // hides the component type.
    if (LogStoreProductList) Object().AddComponent<::LogStoreProductList>();
    ListenForUserId();
}

void KelvoAnalytics::OnPause(bool a_paused) {
    // Runs only when product analytics is both active and started. The event does not pass through
    // Log, so the sampling test there does not hold it back.
    if (!a_paused && IsActive(m_eProvidersStarted & k_eProductAnalytics)) LogToProductAnalytics("ResumeSession");
}

void KelvoAnalytics::OnQuit() {
    KelvoCore::Log("KelvoAnalytics - Application quit.");
}

void KelvoAnalytics::OnDestroy() {
    // Both listeners end here, before the destruction of the object's own members begins.
    m_transactionReceiptDict.clear();
    m_logListener.reset();
    m_exceptionListener.reset();
}

// Takes the last eight characters of the advertising identifier as a hexadecimal number and
// samples the device if the rate divides it. The same identifier and rate give the same answer in
// each run. With a rate of 10, an ending of 0000001e is 30 and is sampled, while 0000001f is 31
// and is not.
void KelvoAnalytics::SampleDevice() {
    constexpr std::size_t k_digits = 8;
    // Rates of 1, 0 and below sample the device without looking at its identifier, which also
    // keeps zero out of the modulo below.
    if (m_nEventSamplingRate < 2) {
        m_bEventsSampled = true;
        return;
    }
    const std::string id = KelvoCore::AdvertisingIdentifier();
    // An identifier that is too short, or whose ending is not hexadecimal, leaves the flag as it
    // was: true at first, or the result of an earlier call.
    if (id.size() < k_digits) return;
    if (const auto number = ParseNumber<std::uint32_t>(std::string_view(id).substr(id.size() - k_digits), 16)) {
        m_bEventsSampled = *number % static_cast<std::uint32_t>(m_nEventSamplingRate) == 0;
    }
}

void KelvoAnalytics::ListenForUserId() {
    auto& details = Object().AddComponent<UserDetails>();
    // An id that is already known is passed on directly; the subscription below takes care of
    // later changes.
    if (UserDetails::HasUserId()) SetUserID(UserDetails::UserId());
    details.OnUserIdUpdated.Add(this, &KelvoAnalytics::SetUserID);
}

void KelvoAnalytics::SetUserID(const std::string& a_userId) {
    if (a_userId.empty()) return;
    KelvoCore::Log("KelvoAnalytics Setting user id to " + a_userId);
    // Tests the SDK pointers and not the provider masks, so an id can be handed over before
    // StartSession has run.
    if (m_productAnalytics) {
        m_productAnalytics->SetUserId(a_userId);
    } else if (m_bProductAnalyticsLogging) {
        KelvoCore::LogError("KelvoAnalytics[Product]: Cannot set the user id: the SDK instance was not created.");
    }
    if (m_attribution) m_attribution->SetCustomerUserId(a_userId);
    SetCrashReporterUserId(a_userId);
}

// Makes the social and attribution providers active but starts neither. If automatic
// initialisation is switched off, this has to be called before StartSession, because
// StartAttributionSession returns early without it. Further calls change nothing.
void KelvoAnalytics::InitAttribution() {
    if (m_bAttributionInited) return;
    KelvoCore::Log("KelvoAnalytics: InitAttribution");
    if (m_bSocialEventsActive) m_eProvidersActive |= k_eSocialAppEvents;
    if (m_bAttributionActive) m_eProvidersActive |= k_eAttribution;
    m_bAttributionInited = true;
}

void KelvoAnalytics::StartSession() {
    KelvoAnalytics* self = Get();
    if (!self) return;
    KelvoCore::Log("KelvoAnalytics: StartSession");
    if (self->IsActive(k_eProductAnalytics)) self->StartProductAnalytics();
    if (self->IsActive(k_eWebAnalytics)) self->StartWebHits();
    // Called without a test of the mask, since it checks both of its providers itself.
    self->StartAttributionSession();
}

void KelvoAnalytics::StartAttributionSession() {
    if (!m_bAttributionInited) return;
    KelvoCore::Log("KelvoAnalytics: StartAttributionSession");
    // Runs as a routine, so StartSession does not wait for the social SDK.
    if (IsActive(k_eSocialAppEvents) && m_socialAppEvents) StartRoutine(WaitForSocialSdk());
    if (IsActive(k_eAttribution) && m_attribution) StartAttributionSdk();
}

void KelvoAnalytics::EndSession() {
    KelvoAnalytics* self = Get();
    if (!self) return;
    if (self->m_productAnalytics) self->m_productAnalytics->EndSession();
    // With no started bits left, GetEventProviders returns none and events stop going to
    // providers. The active bits stay, so StartSession can start the same providers again.
    self->m_eProvidersStarted = k_eNone;
}

bool KelvoAnalytics::IsSessionStarted(Providers a_providers) {
    const KelvoAnalytics* self = Get();
    // Looks for a requested provider that is active but not started, and answers false if there is
    // one. For a request of 24 with only 8 started, 16 is left over: the answer is false if web
    // analytics is active and true if it is switched off.
    return self && !self->IsActive(a_providers & ~self->m_eProvidersStarted);
}

// Keeps the requested bits that are both active and started. A request of 24 with 8, 16 and 1024
// active but only 8 and 1024 started gives 8. A result other than none also proves that the object
// exists.
KelvoAnalytics::Providers KelvoAnalytics::GetEventProviders(Providers a_providers) {
    const KelvoAnalytics* self = Get();
    return self ? self->Running(a_providers == k_eNone ? self->m_eDefaultEventProviders : a_providers) : k_eNone;
}

void KelvoAnalytics::Log(const std::string& a_eventName, Providers a_providers) {
    KelvoAnalytics* self = Get();
    if (!self || !self->m_bEventsSampled) return;
    const Providers targets = GetEventProviders(a_providers);
    if (targets & k_eProductAnalytics) self->LogToProductAnalytics(a_eventName);
    if (targets & k_eWebAnalytics) self->SendWebEventFromParameters(a_eventName, {});
    if (targets & k_eSocialAppEvents) self->LogToSocialAppEvents(a_eventName, {});
    if (targets & k_eAttribution) self->LogToAttribution(a_eventName, {});
    // Does not depend on the targets, so a sampled device leaves the breadcrumb even when no
    // provider takes the event.
    self->LogCrashBreadcrumb(a_eventName, nullptr);
}

void KelvoAnalytics::Log(const std::string& a_eventName, const TextParameters& a_parameters, Providers a_providers) {
    KelvoAnalytics* self = Get();
    if (!self || !self->m_bEventsSampled) return;
    const Providers targets = GetEventProviders(a_providers);
    if (targets & k_eProductAnalytics) self->LogToProductAnalytics(a_eventName, ToObjectParameters(a_parameters));
    if (targets & k_eWebAnalytics) self->SendWebEventFromParameters(a_eventName, a_parameters);
    if (targets & k_eSocialAppEvents) self->LogToSocialAppEvents(a_eventName, a_parameters);
    if (targets & k_eAttribution) self->LogToAttribution(a_eventName, a_parameters);
}

void KelvoAnalytics::Log(const std::string& a_eventName, const ObjectParameters& a_parameters, Providers a_providers) {
    const Providers targets = GetEventProviders(a_providers);
    // Get needs no null test here, because without the object there would be no target bits.
    if (targets & k_eProductAnalytics) Get()->LogToProductAnalytics(a_eventName, a_parameters);
    if (targets & k_eAttribution) Get()->LogToAttribution(a_eventName, ToTextParameters(a_parameters));
}

void KelvoAnalytics::LogWithPayload(const std::string& a_eventName, TextParameters a_parameters,
                                    Providers a_providers) {
    // GetPayload returns text parameters, so this picks the text overload and the event is subject
    // to sampling.
    Log(a_eventName, GetPayload(a_eventName, std::move(a_parameters)), a_providers);
}

void KelvoAnalytics::LogUserUpdate(const TextParameters& a_properties, Providers a_providers) {
    KelvoAnalytics* self = Get();
    if (!self) return;
    const Providers targets = GetEventProviders(a_providers);
    if (targets & k_eProductAnalytics) self->UpdateProductAnalyticsUser(ToObjectParameters(a_properties));
    if (targets & k_eWebAnalytics) self->SendWebEventFromParameters("UserUpdate", a_properties);
    // User updates skip the sampling test, and the breadcrumb is left whatever the targets are.
    self->LogCrashBreadcrumb("LogUserUpdate", &a_properties);
}

void KelvoAnalytics::LogUserUpdate(const ObjectParameters& a_properties, Providers a_providers) {
    KelvoAnalytics* self = Get();
    if (!self) return;
    if (GetEventProviders(a_providers) & k_eProductAnalytics) self->UpdateProductAnalyticsUser(a_properties);

    // Product analytics has received the properties with their nulls. The breadcrumb gets a copy
    // without them, as ToTextParameters would turn each null into empty text.
    ObjectParameters present;
    for (const auto& property : a_properties) {
        if (property.value.IsNull()) {
            ::Log::Error("Value of parameter with key {0} was null", property.key);
        } else {
            present.push_back(property);
        }
    }
    const TextParameters texts = ToTextParameters(present);
    self->LogCrashBreadcrumb("LogUserUpdate", &texts);
}
