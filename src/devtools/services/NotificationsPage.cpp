/*
 * Arms a notification on a button press and schedules it when the app is paused. The flag
 * m_allowNotification carries the press over to OnPause, and the button's text tells the user what
 * to do next. Received notifications are logged while the page is enabled.
 */
#include "devtools/services/NotificationsPage.h"

#include <string>

#include "engine/canvas/text/Text.h"
#include "engine/core/Log.h"
#include "engine/scene/References.h"

namespace KelvoPlatform::Testing {

REGISTER_TYPE(LocalNotifications);

void LocalNotifications::Describe(Fields<LocalNotifications>& a_fields) {
    a_fields.Base<Component>().FIELD(m_buttonText).METHOD(ShowLocalNotification);
}

void LocalNotifications::OnCreate() {
    KelvoNotifications::Create();
    m_buttonText->SetText(std::string(k_defaultButtonText));
}

void LocalNotifications::OnEnable() {
    KelvoNotifications::Events().NotificationReceived.Add(this, &LocalNotifications::OnNotificationReceived);
}

void LocalNotifications::OnDisable() {
    KelvoNotifications::Events().NotificationReceived.RemoveAll(this);
}

void LocalNotifications::ShowLocalNotification() {
    m_allowNotification = true;
    m_buttonText->SetText(std::string(k_backgroundAppButtonText));
}

void LocalNotifications::OnPause(bool a_paused) {
    if (a_paused) {
        // Reads and clears the flag in one step. After one press, the first pause schedules a
        // notification, and a second pause without another press returns here.
        if (!std::exchange(m_allowNotification, false)) return;
        KelvoNotifications::AddLocalNotification("KelvoPlatformTest", "Title", "Body", 1);
    } else {
        // Coming back resets the prompt, whether or not a notification was scheduled.
        m_buttonText->SetText(std::string(k_defaultButtonText));
        KelvoNotifications::ProcessReceivedNotifications();
    }
}

void LocalNotifications::OnNotificationReceived(const KelvoNotifications::Extras& a_data) {
    std::string entries;
    // The separator goes before every entry but the first: a=1 and b=2 give "a: 1, b: 2".
    for (const auto& [key, value] : a_data) entries += (entries.empty() ? "" : ", ") + key + ": " + value;
    Log::Info("Notification received: {0}", entries);
}

}  // namespace KelvoPlatform::Testing
