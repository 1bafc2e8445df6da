#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "analytics/EventParameters.h"
#include "engine/core/data/Enum.h"

// The outside services that analytics talks to. Each is chosen with World::Install; one that is not installed is
// skipped. Main thread only, unless said otherwise.

class KelvoAnalyticsAttributionBridge;

class ProductAnalyticsSdk {
public:
    virtual ~ProductAnalyticsSdk() = default;

    virtual void SetLogging(bool a_on) = 0;
    virtual void Init(const std::string& a_apiKey) = 0;
    virtual void StartSession() = 0;
    virtual void EndSession() = 0;
    virtual void LogEvent(const std::string& a_name) = 0;
    virtual void LogEventKelvo(const std::string& a_name, const ObjectParameters& a_properties) = 0;
    virtual void SetUserPropertiesKelvo(const ObjectParameters& a_properties) = 0;
    virtual void LogRevenue(double a_amount) = 0;
    virtual void SetUserId(const std::string& a_userId) = 0;
};

class AttributionSdk {
public:
    /// The service's own names for events and parameters.
    struct Names {
        std::string tutorialCompletion, purchase, success, contentId, currency, price, revenue, quantity;
    };

    virtual ~AttributionSdk() = default;

    virtual const Names& PredefinedNames() const = 0;
    /// The bridge gets the answers about the install.
    virtual void Init(const std::string& a_devKey, const std::string& a_appId,
                      KelvoAnalyticsAttributionBridge& a_bridge) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& a_name, const TextParameters& a_parameters) = 0;
    virtual void SetCustomerUserId(const std::string& a_userId) = 0;
    virtual void WriteLog(std::string_view a_tag, const std::string& a_text) = 0;
};

class SocialAppEventsSdk {
public:
    /// A predefined name: what the game calls it, and what the service is sent.
    struct Constant {
        std::string_view name;
        std::string_view value;
    };

    virtual ~SocialAppEventsSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual std::span<const Constant> EventNames() const = 0;
    virtual std::span<const Constant> ParameterNames() const = 0;
    virtual std::string ActivatedAppEvent() const = 0;
    virtual void LogAppEvent(const std::string& a_name, std::optional<float> a_valueToSum,
                             const ObjectParameters& a_parameters) = 0;
    virtual void LogPurchase(float a_price, const std::string& a_currency, const ObjectParameters& a_parameters) = 0;
};

NAMED_ENUM(DependencyStatus, Available, StorageUnavailable, CheckFailed);

/// Any thread may call it.
class CrashReporterSdk {
public:
    virtual ~CrashReporterSdk() = default;

    /// May take long, so it is called on a worker thread.
    virtual DependencyStatus CheckAndFixDependencies() = 0;
    virtual void Initialize() = 0;
    virtual void LogBreadcrumb(std::string_view a_line) = 0;
    virtual void SetCustomKey(std::string_view a_key, std::string_view a_value) = 0;
    virtual void SetUserId(std::string_view a_userId) = 0;
    virtual void RecordException(std::string_view a_message) = 0;
};

/// The game ships without one, so every attribute has its default.
class RemoteConfigSdk {
public:
    virtual ~RemoteConfigSdk() = default;

    /// The key of an item's attribute is "ITEM.ATTRIBUTE".
    virtual std::optional<std::string> Find(std::string_view a_key) const = 0;
};
