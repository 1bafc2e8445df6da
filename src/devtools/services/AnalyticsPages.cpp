/*
 * Exercises analytics from four sides: sending an event, asking for a remote value, starting a
 * session and showing attribution answers. Analytics waits for the dependency check and then
 * starts the session on the main thread, while RemoteConfig creates the service for itself.
 * Attribution only listens, through the shared analytics events, while it is enabled.
 */
#include "devtools/services/AnalyticsPages.h"

#include <array>
#include <string_view>

#include "analytics/KelvoAnalytics.h"
#include "analytics/crash/ServicesDependencyCheck.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/KelvoCore.h"

namespace KelvoPlatform::Testing {

REGISTER_TYPE(LogAnalyticsEvent);
REGISTER_TYPE(RemoteConfig);
REGISTER_TYPE(Analytics);
REGISTER_TYPE(Attribution);

namespace {

// The order must match the options of the parameter type dropdown, whose index is cast to this
// type: 0 is Integer and 3 is Bool.
enum class ParameterType { Integer, Float, Text, Bool };

void ShowAnswer(Text& a_label, std::string_view a_kind, bool a_success, const ObjectParameters& a_data) {
    // The text is built once, so the log and the label show the same answer, with one "key: value"
    // line for each entry.
    std::string message = Format("AttributionSdk {0} response successful: {1}. Data: \n", a_kind, a_success);
    for (const auto& [key, value] : ToTextParameters(a_data)) message += Format("{0}: {1}\n", key, value);
    Log::Info(message);
    a_label.SetText(message);
}

}  // namespace

void LogAnalyticsEvent::Describe(Fields<LogAnalyticsEvent>& a_fields) {
    a_fields.Base<Component>().METHOD(SendTestAnalyticsEvent);
}

void LogAnalyticsEvent::SendTestAnalyticsEvent() const {
    SendAnalyticEvent("TestEvent", std::array{Json("EventPropertyTest")});
}

void LogAnalyticsEvent::SendAnalyticEvent(const std::string& a_eventName, std::span<const Json> a_items) {
    // An event without items goes out through the overload that takes no parameters.
    if (a_items.empty()) return KelvoAnalytics::Log(a_eventName);

    // ToTextParameters works on key and value pairs, so a single item is wrapped as the value of a
    // pair with an empty key, and only the converted value is taken back out.
    const auto textOf = [](const Json& a_item) { return ToTextParameters({{"", a_item}}).front().second; };
    TextParameters parameters;
    // Testing i + 1 makes sure that a value follows the key. Five items give the pairs 0-1 and
    // 2-3, and the fifth is dropped; the lone item of the test event gives no pair, so it is
    // logged with an empty list.
    for (std::size_t i = 0; i + 1 < a_items.size(); i += 2) {
        parameters.emplace_back(textOf(a_items[i]), textOf(a_items[i + 1]));
    }
    KelvoAnalytics::Log(a_eventName, parameters);
}

void RemoteConfig::Describe(Fields<RemoteConfig>& a_fields) {
    a_fields.Base<Component>().FIELD(m_parameterName).FIELD(m_defaultValue).FIELD(m_parameterType).FIELD(m_output);
    a_fields.METHOD(GetAndLogAttribute);
}

void RemoteConfig::OnCreate() {
    KelvoAnalytics::Create();
}

void RemoteConfig::GetAndLogAttribute() const {
    const std::string& name = m_parameterName->GetText();
    if (name.empty()) return Log::Error("Invalid parameter name.");

    const std::string& text = m_defaultValue->GetText();
    // Shared by the types that must be parsed. A default that doesn't parse sends no question and
    // leaves the output as it was. The references it captures are good only during this call,
    // which is the only time it runs.
    const auto ask = [&](auto a_getter, const auto& a_default) {
        if (a_default) m_output->SetText(ToText(a_getter(name, *a_default, KelvoAnalytics::k_eNone)));
    };
    // Text needs no parsing, so it skips the helper and passes the default as typed. An index
    // outside the four types matches no case and does nothing.
    switch (static_cast<ParameterType>(m_parameterType->Value())) {
        case ParameterType::Integer: return ask(KelvoAnalytics::GetABTestAttributeInt, ParseAttribute<int>(text));
        case ParameterType::Float: return ask(KelvoAnalytics::GetABTestAttributeFloat, ParseAttribute<float>(text));
        case ParameterType::Text: return m_output->SetText(KelvoAnalytics::GetABTestAttributeString(name, text));
        case ParameterType::Bool: return ask(KelvoAnalytics::GetABTestAttributeBool, ParseAttribute<bool>(text));
    }
}

void Analytics::Describe(Fields<Analytics>& a_fields) {
    a_fields.Base<Component>().FIELD(m_logAnalyticsEvent).FIELD(m_remoteConfig);
}

void Analytics::OnCreate() {
    KelvoCore::Get();  // it owns the queue to the main thread
    // The answer may come on a worker thread, and after this page has gone.
    ServicesDependencyCheck::StartDependencyCheck([page = Handle<Analytics>(this)](bool a_success) {
        if (!a_success) return Log::Error("Analytics: the dependency check failed.");
        // The handle is tested inside the queued call, not before queueing, because the page can
        // still be destroyed while the call waits for its turn.
        KelvoCore::ExecuteOnMainThread([page] {
            if (page) page->StartAnalytics();
        });
    });
}

void Analytics::StartAnalytics() const {
    // Create comes first because it yields the service, and the user id is set before the session
    // starts, so that the session doesn't begin without it.
    KelvoAnalytics::Create()->SetUserID("KPTestUser");
    KelvoAnalytics::StartSession();
    m_remoteConfig->Object().SetActive(false);
}

void Attribution::Describe(Fields<Attribution>& a_fields) {
    a_fields.Base<Component>().FIELD(m_attributionData).FIELD(m_conversionData);
}

void Attribution::OnEnable() {
    // Paired with OnDisable, which removes both. An answer that arrives while the page is disabled
    // isn't shown.
    KelvoAnalytics::Events().OnConversionDataReceived.Add(this, &Attribution::OnConversionDataReceived);
    KelvoAnalytics::Events().OnAppOpenAttribution.Add(this, &Attribution::OnAppOpenAttribution);
}

void Attribution::OnDisable() {
    KelvoAnalytics::Events().OnConversionDataReceived.RemoveAll(this);
    KelvoAnalytics::Events().OnAppOpenAttribution.RemoveAll(this);
}

void Attribution::OnConversionDataReceived(bool a_success, const ObjectParameters& a_data) const {
    ShowAnswer(*m_conversionData, "Conversion", a_success, a_data);
}

void Attribution::OnAppOpenAttribution(bool a_success, const ObjectParameters& a_data) const {
    ShowAnswer(*m_attributionData, "attribution", a_success, a_data);
}

}  // namespace KelvoPlatform::Testing
