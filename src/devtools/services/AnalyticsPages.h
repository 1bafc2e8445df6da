#pragma once

#include <span>
#include <string>

#include "analytics/EventParameters.h"
#include "engine/core/data/Json.h"
#include "engine/scene/Component.h"

class Dropdown;
class InputField;
class Text;

namespace KelvoPlatform::Testing {

class LogAnalyticsEvent final : public Component {
public:
    static void Describe(Fields<LogAnalyticsEvent>& a_fields);

    void SendTestAnalyticsEvent() const;
    /// The items are keys and values in turn; a last key without a value is dropped.
    static void SendAnalyticEvent(const std::string& a_eventName, std::span<const Json> a_items);
};

/// Asks for one remote value, and shows the answer.
class RemoteConfig final : public Component {
public:
    static void Describe(Fields<RemoteConfig>& a_fields);

    void GetAndLogAttribute() const;

private:
    void OnCreate() override;

    Handle<InputField> m_parameterName;
    Handle<InputField> m_defaultValue;
    Handle<Dropdown> m_parameterType;  ///< integer, float, text, bool
    Handle<Text> m_output;
};

/// Starts an analytics session once the services' dependencies are known to be there.
class Analytics final : public Component {
public:
    static void Describe(Fields<Analytics>& a_fields);

    void StartAnalytics() const;

private:
    void OnCreate() override;

    Handle<LogAnalyticsEvent> m_logAnalyticsEvent;
    Handle<RemoteConfig> m_remoteConfig;
};

/// Shows the attribution service's answers.
class Attribution final : public Component {
public:
    static void Describe(Fields<Attribution>& a_fields);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnConversionDataReceived(bool a_success, const ObjectParameters& a_data) const;
    void OnAppOpenAttribution(bool a_success, const ObjectParameters& a_data) const;

    Handle<Text> m_attributionData;
    Handle<Text> m_conversionData;
};

}  // namespace KelvoPlatform::Testing
