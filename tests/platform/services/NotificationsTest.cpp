/*
 * Drives local notifications and push registration on a local device, with time moved by the test
 * instead of waited for. Start() installs the device and adds a listener that gathers what reaches
 * the game into m_received. The tests then schedule, advance the clock and call
 * ProcessReceivedNotifications(), the call at which a due notification is handed over. Results are
 * read from m_received, from the slots in the player preferences and from the device's outbox
 * file. After a Restart() the setup in Start() has to be repeated, while m_received carries on.
 */
#include "app/setup/standins/LocalDevice.h"
#include "engine/core/Format.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "platform/notifications/KelvoNotifications.h"
#include "platform/notifications/KelvoPushRegistration.h"
#include "support/EngineTest.h"
#include "support/ReadBack.h"

namespace {

class NotificationsTest : public EngineTest {
protected:
    NotificationsTest() { Start(); }

    void Start() {
        InstallLocalDevice(*m_application);
        KelvoNotifications::Create();
        KelvoNotifications::Events().NotificationReceived.Add([this](const KelvoNotifications::Extras& a_data) {
            // Pairs are appended in the order the event holds them, so the tests compare whole
            // strings, trailing space included.
            for (const auto& [key, value] : a_data) m_received += key + "=" + value + " ";
        });
    }
    // The saved count, then the first four slots, where a missing key reads as -1. In "3: 1 -1 3
    // -1" the count is still 3 although one slot is empty: it tells how far the slots reach, not
    // how many are live.
    static std::string Slots() {
        std::string slots = Format("{0}:", KelvoPlayerPrefs::GetInt("NumLiveNotifications"));
        for (int i = 0; i < 4; ++i)
            slots += Format(" {0}", KelvoPlayerPrefs::GetInt(Format("LiveNotificationID{0}", i), -1));
        return slots;
    }
    // A missing outbox file reads as empty text, the same as nothing shown yet.
    std::string Shown() { return ReadBack(m_host.DataFolder() / "outbox/notifications.jsonl").value_or(""); }

    std::string m_received;
};

TEST_F(NotificationsTest, ANotificationComesOnTimeAndReachesTheGameAtItsNextCheck) {
    KelvoNotifications::AddLocalNotification("Prompt", "Come back", "The track is dry", 60,
                                             KelvoNotifications::Extras{{"smallIcon", "car"}});
    EXPECT_TRUE(
        m_log.Take("KelvoNotifications: Scheduled local notification: Come back : The track is dry in 60 seconds."));
    RunFor(59);
    KelvoNotifications::ProcessReceivedNotifications();
    EXPECT_EQ(m_received, "");
    EXPECT_EQ(Shown(), "");

    // Scheduled again under the same name at second 59, so due at 119. The clock then passes both
    // due times (59 + 61 = 120), yet only id 2 arrives: the second takes the place of the first.
    KelvoNotifications::AddLocalNotification("Prompt", "Come back", "The track is dry", 60);
    m_host.AdvanceTime(61);
    KelvoNotifications::ProcessReceivedNotifications();
    EXPECT_EQ(m_received, "id=2 title=Come back body=The track is dry ");
    EXPECT_NE(Shown().find("The track is dry"), std::string::npos);
    EXPECT_EQ(Slots(), "0: -1 -1 -1 -1");
}

TEST_F(NotificationsTest, SlotsKeepEveryIdentifierUntilAllAreRemovedAlsoAfterARestart) {
    KelvoNotifications::AddLocalNotification("A", "", "", 100);
    KelvoNotifications::AddLocalNotification("A", "", "", 100);
    KelvoNotifications::AddLocalNotification("B", "", "", 100);
    EXPECT_EQ(Slots(), "3: 1 2 3 -1");
    // Both entries named A hold a slot, but the name leads only to the later one, id 2, so id 1
    // stays. An unknown name changes nothing.
    KelvoNotifications::RemoveLocalNotification("A");
    KelvoNotifications::RemoveLocalNotification("nobody");
    EXPECT_EQ(Slots(), "3: 1 -1 3 -1");

    Step();
    Restart();
    Start();
    // After the restart the name B no longer leads to id 3, so its slot stays filled. The
    // numbering does go on: C gets id 4.
    KelvoNotifications::RemoveLocalNotification("B");
    EXPECT_EQ(Slots(), "3: 1 -1 3 -1");
    KelvoNotifications::AddLocalNotification("C", "", "", 5);
    RunFor(6);
    KelvoNotifications::ProcessReceivedNotifications();
    EXPECT_EQ(m_received, "id=4 title= body= ");
    EXPECT_EQ(Slots(), "0: -1 -1 -1 -1");
    // Ids 1 and 3 were set for 100 seconds, but they went with the slots when C was received, so
    // nothing more may arrive.
    m_host.AdvanceTime(200);
    KelvoNotifications::ProcessReceivedNotifications();
    EXPECT_EQ(m_received, "id=4 title= body= ");
}

TEST_F(NotificationsTest, ADefinitionKeepsItsFirstParameterAndBadDataIsDropped) {
    const KelvoNotifications::KelvoNotificationDef definition{
        .m_parameters = {{"largeIcon", "flag"}, {"largeIcon", "other"}}};
    KelvoNotifications::AddLocalNotification(&definition);
    EXPECT_TRUE(m_log.Take("the parameter largeIcon of OneDayPrompt is given twice"));
    EXPECT_TRUE(m_log.Take("Scheduled local notification:  :  in 86400 seconds."));
    KelvoNotifications::AddLocalNotification(nullptr);

    // Only the third payload is a JSON object. It reaches the listener without a call to
    // ProcessReceivedNotifications(), and its number 1 arrives as text.
    for (const char* payload : {"", "[1]", "{\"a\": 1, \"b\": \"x\"}", "not json"})
        KelvoNotifications::AndroidNotificationReceivedEvent(payload);
    EXPECT_EQ(m_received, "a=1 b=x ");
    EXPECT_TRUE(m_log.Take("is not a JSON object"));
}

TEST_F(NotificationsTest, AnEditedSlotCountNeitherStallsTheRemovalNorHidesWhatIsScheduledAfterIt) {
    // A loop over this count would take more than two billion turns, and adding one to it would
    // overflow, so the service has to cut it down before using it.
    KelvoPlayerPrefs::SetInt("NumLiveNotifications", INT32_MAX);
    KelvoNotifications::AddLocalNotification("Late", "", "", 100);
    EXPECT_LT(KelvoPlayerPrefs::GetInt("NumLiveNotifications"), INT32_MAX);
    KelvoNotifications::RemoveAllLocalNotifications();
    m_host.AdvanceTime(200);
    KelvoNotifications::ProcessReceivedNotifications();
    EXPECT_EQ(m_received, "") << "it was cancelled";
    EXPECT_EQ(Slots(), "0: -1 -1 -1 -1");
}

TEST_F(NotificationsTest, PushRegistrationTellsItsListenersButLogsNoToken) {
    KelvoPushRegistration& push = *KelvoPushRegistration::Create();
    std::string story;
    push.DeviceRegistrationSucceeded.Add([&](const std::string& a_token) { story += "in:" + a_token + " "; });
    push.DeviceRegistrationFailed.Add([&] { story += "refused "; });
    push.DeviceUnregistrationSucceeded.Add([&] { story += "out "; });
    KelvoPushRegistration::Platform::OnRegistered("secret-token");
    EXPECT_EQ(push.DeviceToken(), "secret-token");
    // The listener above does get the token; the log may only say that the device registered.
    EXPECT_FALSE(m_log.Take("secret-token"));
    EXPECT_TRUE(m_log.Take("KelvoPushRegistration: Device registered"));
    KelvoPushRegistration::Platform::OnRegisterFailed("no service");
    KelvoPushRegistration::Platform::OnUnregistered();
    EXPECT_EQ(story, "in:secret-token refused out ");
    EXPECT_FALSE(push.DeviceToken());
}

}  // namespace
