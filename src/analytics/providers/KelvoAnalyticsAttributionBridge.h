#pragma once

#include <string>
#include <string_view>

#include "analytics/EventParameters.h"
#include "engine/core/Multicast.h"
#include "engine/scene/Component.h"

/// Receives the attribution service's answers and passes them on as a success flag and a map.
class KelvoAnalyticsAttributionBridge : public Component {
public:
    using Answer = Multicast<bool, const ObjectParameters&>;

    void onConversionDataSuccess(const std::string& a_json);
    void onConversionDataFail(const std::string& a_error);
    void onAppOpenAttribution(const std::string& a_json);
    void onAppOpenAttributionFailure(const std::string& a_error);

    Answer OnDidReceiveConversionData;
    Answer OnAppOpenAttribution;
};
