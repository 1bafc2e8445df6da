/*
 * Walks through the pages of the services test app as a user would: it taps labels, fills in
 * fields, picks dropdown entries and then compares the shown text, the log or the journals under
 * reports. The fixture installs the services and loads the scene for each test, and tapping a
 * page's name opens that page. Tests that read a journal go through StartAnalytics first.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "analytics/KelvoAnalytics.h"
#include "app/setup/Launch.h"
#include "devtools/DevToolsTest.h"
#include "devtools/services/AnalyticsPages.h"
#include "devtools/services/MainMenu.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/text/Text.h"
#include "platform/consent/CCPAConsent.h"
#include "platform/consent/UserDetails.h"
#include "support/ReadBack.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class ServicesTestApp : public DevToolsTest {
protected:
    ServicesTestApp() {
        InstallServices(*m_application);
        Scenes::Current().Load("Services Test App");
        Step(2);
    }

    std::string Shown(std::string_view a_name) { return Get<Text>(a_name).GetText(); }
    // A journal that does not exist yet reads as empty, which lets StartAnalytics poll for it.
    std::string Journal(const char* a_name) { return ReadBack(m_host.DataFolder() / "reports" / a_name).value_or(""); }

    /// Not before the crash reporter has finished its check and the session runs.
    void StartAnalytics() {
        Tap("Analytics");
        // A failed ASSERT here leaves just this helper; the calling test goes on.
        ASSERT_TRUE(StepUntil([this] { return Journal("analytics.jsonl").find("startSession") != std::string::npos; }));
    }
};

TEST_F(ServicesTestApp, ShowsOnePageAtATimeAlsoAfterTheMenuWasDisabled) {
    auto& menu = *Scenes::Current().FindComponent<KelvoPlatform::Testing::MainMenu>();
    EXPECT_TRUE(TestAppScreen::RegisteredScreens().empty());
    for (const TestAppScreen* page : menu.GetComponentsInChildren<TestAppScreen>(true)) {
        if (page->Name() == "Analytics") continue;  // it hides another page whenever its check ends
        // A menu that lost track of its pages when switched off and on would leave the previous
        // one registered: exactly one must remain, the tapped one.
        menu.SetEnabled(false);
        menu.SetEnabled(true);
        Tap(page->Name());
        ASSERT_EQ(TestAppScreen::RegisteredScreens().size(), 1u) << page->Name();
        EXPECT_EQ(TestAppScreen::RegisteredScreens().front().Get(), page);
    }
}

TEST_F(ServicesTestApp, SetsTheConsentAndTheUserId) {
    Tap("PlatformSetup");
    // Going through 2 makes the choice of 0 a change, whatever the dropdown held at first.
    for (const int choice : {2, 0}) Get<Dropdown>("Decisions").SetValue(choice);
    EXPECT_EQ(Shown("Decision"), "LimitedDataUse");

    Tap("Set user id");
    EXPECT_EQ(Shown("Current Id"), "Invalid user id");
    Get<InputField>("New Id").SetText("driver-7");
    Tap("Set user id");
    EXPECT_EQ(Shown("Current Id"), "driver-7");
}

TEST_F(ServicesTestApp, SendsEventsInTheSession) {
    StartAnalytics();
    Tap("LogAnalyticsEvent");
    Tap("Send test event");
    // The array is read as name and value in turn: laps and 3 form a pair, while odd has no
    // partner and is dropped.
    KelvoPlatform::Testing::LogAnalyticsEvent::SendAnalyticEvent("Pairs", std::array<Json, 3>{"laps", 3, "odd"});
    const std::string journal = Journal("analytics.jsonl");
    for (const char* text : {"KPTestUser", "TestEvent", "laps"}) EXPECT_THAT(journal, HasSubstr(text));
    for (const char* text : {"EventPropertyTest", "odd"}) EXPECT_THAT(journal, testing::Not(HasSubstr(text)));
}

TEST_F(ServicesTestApp, AsksForRemoteValuesOfEachType) {
    Tap("RemoteConfig");
    Tap("Get value");
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre("Invalid parameter name."));

    Get<InputField>("Parameter").SetText("grip");
    // The number is the index in the Type dropdown. The default is shown if it fits the type;
    // otherwise Output keeps its text, so 1.5 for type 0 still shows 12, and maybe for type 3
    // still shows wet.
    const std::tuple<int, std::string, std::string> cases[] = {{0, "12", "12"},     {0, "1.5", "12"},
                                                               {1, "1.5", "1.5"},   {2, "wet", "wet"},
                                                               {3, "maybe", "wet"}, {3, "true", "True"}};
    for (const auto& [type, fallback, shown] : cases) {
        Get<Dropdown>("Type").SetValue(type);
        Get<InputField>("Default").SetText(fallback);
        Tap("Get value");
        EXPECT_EQ(Shown("Output"), shown) << fallback;
    }
}

TEST_F(ServicesTestApp, HearsAttributionOnlyWhileItsPageIsShown) {
    Tap("Attribution");
    Tap("PlatformSetup");
    // Raised while another page is shown, so the attribution page misses it and App Open keeps its
    // dash.
    KelvoAnalytics::Events().OnAppOpenAttribution(true, {});
    Tap("Attribution");
    KelvoAnalytics::Events().OnConversionDataReceived(false, {{"source", "poster"}});
    EXPECT_EQ(Shown("App Open"), "-");
    EXPECT_THAT(Shown("Conversion"), EndsWith(" Conversion response successful: False. Data: \nsource: poster\n"));
}

TEST_F(ServicesTestApp, ExceptionsAreLoggedBeforeAnalyticsIsSetUp) {
    Tap("CrashReporting");
    for (const char* button : {"Invalid operation", "Non-fatal", "Null reference"}) Tap(button);
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("Uncaught exception created from UI."),
                                                HasSubstr("Test Exception"), HasSubstr("NullReferenceError")));
}

TEST_F(ServicesTestApp, CrashesEndTheProgramAndLeaveReports) {
    StartAnalytics();
    Tap("CrashReporting");
    for (const char* field : {"User", "Message", "Key", "Value"})
        Get<InputField>(field).SetText(Format("my {0}", field));
    for (const char* button : {"Set user id", "Log message", "Set key"}) Tap(button);

    // EXPECT_EXIT runs the tap in a child process, so the crash does not end the test. Memory the
    // child changes is lost, but its reports on disk remain, and the journal is read from there.
    EXPECT_EXIT(Tap("Thread exception"), testing::KilledBySignal(SIGABRT), "");
    // A sanitizer would turn the signal into an exit code.
    EXPECT_EXIT((std::signal(SIGSEGV, SIG_DFL), Tap("Access violation")), testing::KilledBySignal(SIGSEGV), "");
    for (const char* text :
         {"my User", "my Message", "my Key", "my Value", "Exception on a thread", "AccessViolation"}) {
        EXPECT_THAT(Journal("crashes.jsonl"), HasSubstr(text));
    }
}

TEST_F(ServicesTestApp, AnAdvertIsShownOnlyInAZoneWhoseNameIsItsPlacement) {
    Tap("Ads");
    EXPECT_EQ(Shown("Rewarded Available"), "True");
    // The name of the zone at index 1 differs from its placement, so showing it ends in an error
    // and no advert is closed.
    Get<Dropdown>("Rewarded Zones").SetValue(1);
    Tap("Show rewarded in zone");
    EXPECT_TRUE(m_log.Take("Error Occured"));
    EXPECT_FALSE(m_log.Take("Ads: Ad closed."));
    Get<Dropdown>("Rewarded Zones").SetValue(0);
    Tap("Show rewarded in zone");
    EXPECT_TRUE(m_log.Take("Ads: Incentive performed. Rewarded: 100 Coins"));
}

TEST_F(ServicesTestApp, ANotificationIsScheduledOnlyWhenPressedBeforeGoingToTheBackground) {
    Tap("LocalNotifications");
    // The host's clock moves on while the world is paused, so the seconds count as time spent in
    // the background.
    const auto background = [this](double a_seconds) {
        m_application->GetWorld().SetPaused(true);
        m_host.AdvanceTime(a_seconds);
        m_application->GetWorld().SetPaused(false);
        Step(2);
    };
    const auto button = [] {
        return Scenes::Current().FindObject("Notify")->FindChild("Label")->GetComponent<Text>()->GetText();
    };
    // Nothing has been pressed yet, so this trip must schedule nothing; the log holds a single
    // schedule at the end.
    background(5);
    Tap("Local notification");
    EXPECT_EQ(button(), "Background the app");
    // This trip uses up the press and schedules the notification, but returns before its 1 second
    // is over. The next trip schedules nothing more, and although it lasts 5 seconds nothing
    // arrives, so coming back has to withdraw what is pending.
    background(0);
    background(5);
    EXPECT_EQ(button(), "Local notification");
    EXPECT_TRUE(m_log.Take("Scheduled local notification: Title : Body in 1 seconds."));
    EXPECT_FALSE(m_log.Take("Scheduled local notification"));
    EXPECT_FALSE(m_log.Take("Notification received"));

    Tap("Local notification");
    // Two seconds exceed the delay of 1, so this second notification, with id 2, arrives.
    background(2);
    EXPECT_TRUE(m_log.Take("Notification received: id: 2, title: Title, body: Body"));
}

TEST_F(ServicesTestApp, SigningInLogsOnlyTheSuccessWithTheProvidersName) {
    Tap("Authenticate");
    Get<Dropdown>("Provider").SetValue(6);
    Tap("Log in");
    // The login may answer some frames later, hence the polling. Looking for a failure makes sense
    // only after that answer, so the test stops here without one.
    ASSERT_TRUE(StepUntil([this] { return m_log.Take("Successfully logged into k_eGameServices"); }));
    EXPECT_FALSE(m_log.Take("Failed to log into"));
    Tap("Log out");
    EXPECT_TRUE(m_log.Take("Logged out of k_eGameServices"));
}
