/*
 * Keeps the tracking answer and its changed flag in one world service, and lets the update loop
 * announce a new answer. OnAuthorizationAnswered only stores; OnUpdate notifies.
 */
#include "platform/consent/AppTrackingAuthorization.h"

#include <utility>

#include "foundation/core/KelvoCore.h"

REGISTER_TYPE(AppTrackingAuthorization);

namespace {

constexpr float k_firstVersionThatAsks = 14.0f;

struct Authorization {
    AppTrackingAuthorization::TrackingAuthorizationStatus m_authorizationStatus{};
    bool statusChanged = false;
};

}  // namespace

AppTrackingAuthorization::TrackingAuthorizationStatus AppTrackingAuthorization::AuthorizationStatus() {
    return World::Service<Authorization>().m_authorizationStatus;
}

// Both conditions must hold: on iOS 13.7 is below the limit and gives false, 14.0 gives true.
bool AppTrackingAuthorization::IsAppTrackingPermissionRequired() {
    return KelvoCore::IsDeviceIOS() && KelvoCore::OSVersion() >= k_firstVersionThatAsks;
}

void AppTrackingAuthorization::OnAuthorizationAnswered(TrackingAuthorizationStatus a_status) {
    // Status and flag are replaced together. Of two answers before the next update, only the later
    // one is announced.
    World::Service<Authorization>() = {a_status, true};
}

void AppTrackingAuthorization::OnUpdate() {
    // The flag is cleared before the listeners run, so an answer stored by a listener sets it anew
    // and is announced in a later update. It is shared, so the first component to update takes it.
    if (!std::exchange(World::Service<Authorization>().statusChanged, false)) return;
    NotifyListeners(&AppTrackingAuthorization::OnAppTrackingAuthorizationUpdated, AuthorizationStatus());
}
