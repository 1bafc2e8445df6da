#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "platform/notifications/KelvoNotifications.h"

class Text;

namespace KelvoPlatform::Testing {

/// Schedules a notification for one second after the game has gone to the background, once for each press.
class LocalNotifications final : public Component {
public:
    static constexpr std::string_view k_defaultButtonText = "Local notification";
    static constexpr std::string_view k_backgroundAppButtonText = "Background the app";

    static void Describe(Fields<LocalNotifications>& a_fields);

    void ShowLocalNotification();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool a_paused) override;

    static void OnNotificationReceived(const KelvoNotifications::Extras& a_data);

    Handle<Text> m_buttonText;
    bool m_allowNotification = false;
};

}  // namespace KelvoPlatform::Testing
