/*
 * Creates the analytics object before each access, then reads remote values: GetString asks the
 * configuration service directly, while GetBool goes through KelvoAnalytics, which parses the
 * text.
 */
#include "analytics/RemoteAttributesSource.h"

#include "analytics/KelvoAnalytics.h"
#include "analytics/sdk/AnalyticsSdks.h"

std::optional<std::string> RemoteAttributesSource::GetString(std::string_view a_name) {
    KelvoAnalytics::Create();
    const auto* provider = World::FindService<RemoteConfigSdk>();
    return provider ? provider->Find(a_name) : std::nullopt;
}

bool RemoteAttributesSource::GetBool(std::string_view a_name, bool a_default) {
    KelvoAnalytics::Create();
    return KelvoAnalytics::GetABTestAttributeBool(a_name, a_default);
}

void RemoteAttributesSource::WhenReceived(Callback<> a_callback) {
    // The callback runs on each later ProcessABTestData; if no object can be created, it is
    // dropped.
    if (KelvoAnalytics* analytics = KelvoAnalytics::Create()) analytics->ABTestDataReceived.Add(std::move(a_callback));
}
