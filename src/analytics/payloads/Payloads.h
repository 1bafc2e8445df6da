#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/EventParameters.h"
#include "analytics/payloads/AttributePath.h"
#include "engine/scene/Component.h"

/// Named lists of extra event parameters, whose values are read from components each time an event is logged.
/// The configuration looks like JSON but is read line by line:
///
///     "Race.Complete": {
///         "Common": "#",                  includes another payload
///         "Driver": "Garage.Shop.Owner"   an AttributePath to a text field or method in that component's field list
///     }
class Payloads {
public:
    /// Where a path leads that names only a member.
    void SetDataSource(std::string a_object, std::string a_component);
    /// Replaces the configuration.
    void SetupPayloadConfig(std::string_view a_text);
    /// Resolves every path now, instead of at its first use.
    void PreCache();
    /// A key that is there already keeps its value. What cannot be read as text is left out.
    void AddPayloadParameters(std::string_view a_name, TextParameters& a_parameters);

private:
    struct PayloadParameter {
        std::string m_sKey;
        std::string m_sValue;
        Handle<Component> m_scriptInstance;
        std::function<Boxed(void*)> m_read;  ///< from that component; empty when it has no such member
    };
    struct PayloadConfig {
        std::string m_sName;
        std::vector<PayloadParameter> m_params;
        bool m_isBeingAdded = false;
    };

    void CachePayloadParameterReflection(PayloadParameter& a_parameter) const;
    void AddValue(PayloadParameter& a_parameter, TextParameters& a_parameters) const;

    std::vector<PayloadConfig> m_config;
    AttributePath m_dataSource;
};
