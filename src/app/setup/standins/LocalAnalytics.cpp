/*
 * Implements the four analytics services locally, by noting each call in a JSON-lines file. Each
 * class inherits from its service interface and privately from Journal, so Append is at hand
 * inside the class but not offered to its users. InstallLocalAnalytics creates one object per
 * service, each with a file of its own, and puts it into the World under the interface type, which
 * is how the analytics code finds it.
 */
#include "app/setup/standins/LocalAnalytics.h"

#include <array>
#include <memory>

#include "analytics/providers/KelvoAnalyticsAttributionBridge.h"
#include "analytics/sdk/AnalyticsSdks.h"
#include "app/setup/standins/Journal.h"
#include "engine/host/Application.h"

namespace {

// Both kinds of event are noted as "event", and those with parameters also carry "properties". The
// key given to Init is left out of the line.
class LocalProductAnalytics final : public ProductAnalyticsSdk, Journal {
public:
    using Journal::Journal;

    void SetLogging(bool) override {}
    void Init(const std::string&) override { Append("init"); }
    void StartSession() override { Append("startSession"); }
    void EndSession() override { Append("endSession"); }
    void LogEvent(const std::string& a_name) override { Append("event", {{"name", a_name}}); }
    void LogEventKelvo(const std::string& a_name, const ObjectParameters& a_properties) override {
        Append("event", {{"name", a_name}, {"properties", a_properties}});
    }
    void SetUserPropertiesKelvo(const ObjectParameters& a_properties) override {
        Append("userProperties", {{"properties", a_properties}});
    }
    void LogRevenue(double a_amount) override { Append("revenue", {{"amount", a_amount}}); }
    void SetUserId(const std::string& a_userId) override { Append("userId", {{"id", a_userId}}); }
};

class LocalAttribution final : public AttributionSdk, Journal {
public:
    using Journal::Journal;

    const Names& PredefinedNames() const override {
        // Filled by position, so the order must follow the fields of Names: "tutorial_done" goes
        // to tutorialCompletion and "content" to contentId. Being static, it outlives the
        // reference handed out.
        static const Names s_names{"tutorial_done", "purchase", "success", "content",
                                   "currency",      "price",    "revenue", "quantity"};
        return s_names;
    }
    // The key and the app id are unnamed and so cannot reach the file. Init has to come before
    // Start, which takes the bridge from here.
    void Init(const std::string&, const std::string&, KelvoAnalyticsAttributionBridge& a_bridge) override {
        m_bridge = a_bridge;
        Append("init");
    }
    void Start() override {
        Append("start");
        // The answer is posted instead of given at once, so Start returns before the bridge is
        // called, as with a service that answers later. The lambda holds its own copy of the
        // handle and tests it when it runs, so without a bridge no answer is given.
        World::Current().PostToNextFrame([bridge = m_bridge] {
            if (bridge) bridge->onConversionDataSuccess(R"({"source": "organic"})");
        });
    }
    void SendEvent(const std::string& a_name, const TextParameters& a_parameters) override {
        Append("event", {{"name", a_name}, {"properties", ToObjectParameters(a_parameters)}});
    }
    void SetCustomerUserId(const std::string& a_userId) override { Append("userId", {{"id", a_userId}}); }
    void WriteLog(std::string_view a_tag, const std::string& a_text) override {
        Append("log", {{"tag", a_tag}, {"text", a_text}});
    }

private:
    Handle<KelvoAnalyticsAttributionBridge> m_bridge;
};

// Serves the two name tables and notes the events that come back under the translated names. An
// event "TutorialDone" is found in k_events and arrives here as "tutorial_done".
class LocalSocialAppEvents final : public SocialAppEventsSdk, Journal {
public:
    using Journal::Journal;

    // Ready from the start, so a routine that polls this before its first event need not wait a
    // frame.
    bool IsInitialized() const override { return true; }
    std::span<const Constant> EventNames() const override { return k_events; }
    std::span<const Constant> ParameterNames() const override { return k_parameters; }
    // Tied to the position in the table: the app-opened entry must stay first in k_events.
    std::string ActivatedAppEvent() const override { return std::string(k_events[0].value); }
    void LogAppEvent(const std::string& a_name, std::optional<float> a_valueToSum,
                     const ObjectParameters& a_parameters) override {
        // An event without a sum still gets the "sum" key, with an empty Json as its value, so the
        // lines have the same keys either way.
        Append("event",
               {{"name", a_name}, {"sum", a_valueToSum ? Json(*a_valueToSum) : Json()}, {"properties", a_parameters}});
    }
    void LogPurchase(float a_price, const std::string& a_currency, const ObjectParameters& a_parameters) override {
        Append("purchase", {{"price", a_price}, {"currency", a_currency}, {"properties", a_parameters}});
    }

private:
    static constexpr std::array k_events{Constant{"AppOpened", "app_opened"},
                                         Constant{"TutorialDone", "tutorial_done"}};
    static constexpr std::array k_parameters{Constant{"Level", "level"}, Constant{"Success", "success"}};
};

class LocalCrashReporter final : public CrashReporterSdk, Journal {
public:
    using Journal::Journal;

    // Opening the file is the whole check, and it creates the folder and the file if they are
    // missing. It may run on a worker thread while other threads append, because Journal locks its
    // mutex for both.
    DependencyStatus CheckAndFixDependencies() override {
        return IsWritable() ? DependencyStatus::Available : DependencyStatus::StorageUnavailable;
    }
    void Initialize() override { Append("init"); }
    void LogBreadcrumb(std::string_view a_line) override { Append("breadcrumb", {{"text", a_line}}); }
    void SetCustomKey(std::string_view a_key, std::string_view a_value) override {
        Append("custom", {{"name", a_key}, {"value", a_value}});
    }
    void SetUserId(std::string_view a_userId) override { Append("userId", {{"id", a_userId}}); }
    void RecordException(std::string_view a_message) override { Append("exception", {{"message", a_message}}); }
};

}  // namespace

void InstallLocalAnalytics(Application& a_application) {
    World& world = a_application.GetWorld();
    const Host& host = a_application.GetHost();
    const Path folder = host.DataFolder() / "reports";
    // The host also serves as the clock. Each journal keeps a reference to it, so the host must
    // outlive these services.
    world.Install<ProductAnalyticsSdk>(std::make_shared<LocalProductAnalytics>(folder / "analytics.jsonl", host));
    world.Install<AttributionSdk>(std::make_shared<LocalAttribution>(folder / "attribution.jsonl", host));
    world.Install<SocialAppEventsSdk>(std::make_shared<LocalSocialAppEvents>(folder / "social.jsonl", host));
    world.Install<CrashReporterSdk>(std::make_shared<LocalCrashReporter>(folder / "crashes.jsonl", host));
}
