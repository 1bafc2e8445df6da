/*
 * Runs the analytics service against one recorder that takes the place of four SDKs and turns
 * their calls into lines of text. Create writes the settings, installs the recorder and creates
 * the service; Start also opens a session and throws away the lines so far. A test then acts on
 * the service and hands the expected lines to ExpectCalls, which compares them in order and
 * empties the list.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "analytics/KelvoAnalytics.h"
#include "analytics/crash/ServicesDependencyCheck.h"
#include "support/EngineTest.h"

/// Stands behind every service at once, and lists what they are sent.
class RecordingSdks final : public ProductAnalyticsSdk,
                            public AttributionSdk,
                            public SocialAppEventsSdk,
                            public CrashReporterSdk {
public:
    std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

    // Calls with an empty body leave no line, so a test cannot expect them.
    void SetLogging(bool) override {}
    void Init(const std::string&) override {}
    void StartSession() override { Note("product start"); }
    void EndSession() override { Note("product end"); }
    void LogEvent(const std::string& a_name) override { Note("product " + a_name); }
    void LogEventKelvo(const std::string& a_name, const ObjectParameters& a_properties) override {
        Note("product " + a_name, ToTextParameters(a_properties));
    }
    // Goes through the event method, so a property plan=free gives "product user plan=free".
    void SetUserPropertiesKelvo(const ObjectParameters& a_properties) override { LogEventKelvo("user", a_properties); }
    void LogRevenue(double a_amount) override { Note("product revenue " + ToText(a_amount)); }
    void SetUserId(const std::string& a_userId) override { Note("product id " + a_userId); }

    const Names& PredefinedNames() const override { return m_names; }
    // Keeps the bridge so that a test can call back through it as the attribution service would.
    void Init(const std::string&, const std::string&, KelvoAnalyticsAttributionBridge& a_bridge) override {
        bridge = a_bridge;
    }
    void Start() override { Note("attribution start"); }
    void SendEvent(const std::string& a_name, const TextParameters& a_parameters) override {
        Note("attribution " + a_name, a_parameters);
    }
    void SetCustomerUserId(const std::string& a_userId) override { Note("attribution id " + a_userId); }
    void WriteLog(std::string_view, const std::string&) override {}

    bool IsInitialized() const override { return true; }
    std::span<const Constant> EventNames() const override { return {}; }
    std::span<const Constant> ParameterNames() const override { return k_parameters; }
    std::string ActivatedAppEvent() const override { return "activated"; }
    void LogAppEvent(const std::string& a_name, std::optional<float>, const ObjectParameters& a_parameters) override {
        Note("social " + a_name, ToTextParameters(a_parameters));
    }
    void LogPurchase(float, const std::string&, const ObjectParameters&) override {}

    DependencyStatus CheckAndFixDependencies() override {
        // Throws only on request, to stand for a check that fails. The flag has to be set before
        // Create, which waits for the check.
        if (checkThrows) throw std::runtime_error("no check today");
        return DependencyStatus::Available;
    }
    void Initialize() override {}
    void LogBreadcrumb(std::string_view a_line) override { Note(std::string(a_line)); }
    void SetCustomKey(std::string_view, std::string_view) override {}
    void SetUserId(std::string_view a_userId) override { Note(Format("crash id {0}", a_userId)); }
    void RecordException(std::string_view a_message) override { Note(Format("exception {0}", a_message)); }

    Handle<KelvoAnalyticsAttributionBridge> bridge;
    bool checkThrows = false;

private:
    static constexpr Constant k_parameters[] = {{"Level", "sdk_level"}};

    // Parameters follow in the order of their container: "product buy" with an id of 7 becomes
    // "product buy id=7".
    void Note(std::string a_call, const TextParameters& a_parameters = {}) {
        for (const auto& [key, value] : a_parameters) a_call += Format(" {0}={1}", key, value);
        m_calls.push_back(std::move(a_call));
    }

    Names m_names{.tutorialCompletion = "tutorial", .success = "ok", .contentId = "id"};
    std::vector<std::string> m_calls;
};

class AnalyticsTest : public EngineTest {
protected:
    /// Creates the service with every provider on, and these settings besides.
    void Create(const std::string& a_settings = {}) {
        Json settings = Json::Parse(R"({"m_bProductAnalyticsActive": true, "m_bProductAnalyticsLogging": false,
                                        "m_rateLimitLogs": false, "CaptureDebugLogs": false})");
        // The caller passes JSON members without the outer braces, such as "m_rateLimitLogs":
        // true. They are set after the defaults and so replace them.
        const Json changes = Json::Parse("{" + a_settings + "}");
        for (const auto& [key, value] : *changes.AsObject()) settings.Set(key, value);
        WriteAsset("resources/KelvoAnalytics.json", Json(Json::Object{{"KelvoAnalytics", settings}}).Dump());

        // One object serves all four interfaces, so a single list shows the order of calls across
        // services. It is installed first so that the service finds it when created.
        World& world = World::Current();
        world.Install<ProductAnalyticsSdk>(m_sdks);
        world.Install<AttributionSdk>(m_sdks);
        world.Install<SocialAppEventsSdk>(m_sdks);
        world.Install<CrashReporterSdk>(m_sdks);
        KelvoAnalytics::Create();
        ASSERT_TRUE(ServicesDependencyCheck::WaitForCompletion(std::chrono::seconds(60)));
    }

    void Start(const std::string& a_settings = {}) {
        Create(a_settings);
        KelvoAnalytics::StartSession();
        // Drops what the session start has recorded, so the list begins with the test's own calls.
        m_sdks->TakeCalls();
    }

    void ExpectCalls(const std::vector<std::string>& a_calls) const { EXPECT_EQ(m_sdks->TakeCalls(), a_calls); }

    std::shared_ptr<RecordingSdks> m_sdks = std::make_shared<RecordingSdks>();
};
