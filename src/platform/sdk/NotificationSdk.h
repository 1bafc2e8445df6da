#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Multicast.h"

/// The device's local notifications, behind KelvoNotifications. Choose one with World::Install; without one nothing is
/// scheduled.
class NotificationSdk {
public:
    struct Notification {
        std::int64_t delaySeconds = 0;
        std::string title;
        std::string subtitle;
        std::string tickerText;
        std::optional<std::string> largeIcon;  ///< the device's own when there is none
        std::optional<std::string> smallIcon;
        std::uint32_t accentColor = 0;  ///< 0xRRGGBBAA; 0 for the device's own
    };

    virtual ~NotificationSdk() = default;

    /// Gives the notification's identifier.
    virtual int Schedule(const Notification& a_notification) = 0;
    virtual void Cancel(int a_id) = 0;
    /// Raises Received for each notification that the player has been shown since the last check.
    virtual void CheckReceived() = 0;

    /// The notification's data, as JSON text.
    Multicast<const std::string&> Received;
};
