#pragma once

#include "engine/core/Multicast.h"
#include "platform/consent/ListenerComponent.h"

/// The operating system's permission to track the user. This platform never asks, so it stays undetermined.
class AppTrackingAuthorization : public ListenerComponent<AppTrackingAuthorization> {
public:
    NESTED_ENUM(TrackingAuthorizationStatus, TrackingAuthorizationStatusNotDetermined,
                TrackingAuthorizationStatusRestricted, TrackingAuthorizationStatusDenied,
                TrackingAuthorizationStatusAuthorized);

    static TrackingAuthorizationStatus AuthorizationStatus();
    static bool IsAppTrackingPermissionRequired();
    static void RequestAuthorizationHandler() {}
    /// Where a system that does ask gives its answer. The listeners hear of it in the next update.
    static void OnAuthorizationAnswered(TrackingAuthorizationStatus a_status);

    Multicast<TrackingAuthorizationStatus> OnAppTrackingAuthorizationUpdated;

private:
    void OnUpdate() override;
};
