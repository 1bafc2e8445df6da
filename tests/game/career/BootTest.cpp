/*
 * Runs the boot scene through to the main scene on a simulated host and checks what a player, the
 * data folder and the analytics journal see of it. A test launches or boots, moves the clock or
 * damages files, restarts, and boots again over the same data folder, so saves carry from one run
 * to the next. Reports are read back from the journal file rather than from the services, which
 * means a test sees only what was really written.
 */
#include <map>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "app/setup/Launch.h"
#include "app/setup/standins/Journal.h"
#include "engine/canvas/UIRect.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/text/Text.h"
#include "engine/host/FixedDevice.h"
#include "game/analytics/Analytics.h"
#include "game/career/CareerTest.h"
#include "game/career/CurrencyManager.h"
#include "platform/consent/BootCCPAPopup.h"
#include "support/Journals.h"
#include "support/ReadBack.h"
#include "ui/displays/UIProgressBar.h"

using testing::HasSubstr;

namespace {

class Boot : public CareerTest {
protected:
    // The services and the advertising identifier are in place before the boot scene loads, so its
    // first frame can already use them. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    void Launch() {
        Restart();
        InstallServices(*m_application);
        FixedDevice::Install().advertisingIdentifier = "ad-id";
        ASSERT_TRUE(Scenes::Current().Load(k_bootScene));
    }

    /// Null unless it is shown.
    static BootCCPAPopup* Terms() { return Scenes::Current().FindComponent<BootCCPAPopup>(); }

    // Accepts the terms if they are shown, which after an earlier acceptance they are not. The
    // wait also ends on an exit code, so a boot that fails returns at once and the caller checks
    // which of the two happened.
    void BootUp() {
        Launch();
        if (Terms()) Terms()->OnOkButtonPressed();
        ASSERT_TRUE(StepUntil([this] { return !Scenes::Current().Find(k_bootScene) || m_application->ExitCode(); }));
    }

    /// The latest value that product analytics was given for a key: in that event, or without one for the user.
    std::string Reported(std::string_view a_key, const Json& a_event = {}) const {
        // Later lines overwrite earlier ones, so the last match wins. A value that is not a string
        // is passed over, and a key with no match gives "(never)", which no expected value can be
        // mistaken for.
        std::string value = "(never)";
        for (const Json& line : ReadJournal(DataFile("reports/analytics.jsonl"))) {
            const std::string* text = line["properties"][a_key].AsString();
            if (text && line["name"] == a_event) value = *text;
        }
        return value;
    }

    // Moves only the wall clock; no frame runs.
    void PassHours(double a_hours) { m_host.SetUtcNow(m_host.UtcNow() + TimeSpan::FromHours(a_hours)); }
};

TEST_F(Boot, WaitsForTheTermsUntilTheyAreAccepted) {
    Launch();
    RunFor(5.0);
    EXPECT_FALSE(Game::Instance());
    Terms()->OnPrivacyPolicyButtonPressed();
    Terms()->OnTermsOfServiceButtonPressed();
    EXPECT_THAT(m_host.OpenedUrls(), testing::ElementsAre(testing::MatchesRegex("file:///.*/privacy.html"),
                                                          testing::MatchesRegex("file:///.*/terms.html")));
    Terms()->OnCancelButtonPressed();
    EXPECT_EQ(m_application->ExitCode(), 0);

    Launch();
    RunFor(5.0);
    Terms()->OnOkButtonPressed();
    RunFor(3.0);
    EXPECT_TRUE(Game::Instance() && !Scenes::Current().Find(k_bootScene));
    // The terms stood open for five seconds before they were accepted, yet the boot time is about
    // one and a half: the wait for the player is not counted.
    EXPECT_THAT(Reported("BootTime"), testing::MatchesRegex("1\\.[56]."));
    EXPECT_EQ(Reported("UserAdvertisingID"), "ad-id");

    Launch();
    EXPECT_FALSE(Terms());
}

TEST_F(Boot, TheBarClosesATenthOfTheGapEachFrame) {
    Launch();
    ASSERT_TRUE(Terms());
    // The label goes away with the boot scene, so it is held by a handle, which the loop below can
    // test after each step.
    const Handle<Text> label(Scenes::Current().FindComponent<UIProgressBar>()->GetComponentsInChildren<Text>().at(0));
    std::vector<float> shown;
    const auto readLabel = [&] {
        shown.push_back(ParseNumber<float>(label->GetText().substr(0, label->GetText().find(' '))).value());
    };
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        readLabel();
    }
    // Each frame leaves nine tenths of the gap, so ten frames give 10 * (1 - 0.9^10) = 6.5132.
    EXPECT_NEAR(shown.back(), 6.5132f, 1e-4f) << "ten frames towards 10% while the terms wait, and not rounded";

    Terms()->OnOkButtonPressed();
    for (Step(); label && label->IsActiveAndEnabled(); Step()) readLabel();
    ASSERT_GT(shown.size(), 60u);
    EXPECT_GE(shown.back(), 99.0f);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        // The bar may never fall back, nor rise by more than a tenth of what is left to 100: from
        // 50 it may reach 55. The extra 0.001 allows for the digits lost in the label's text.
        EXPECT_TRUE(shown[i] >= shown[i - 1] && shown[i] - shown[i - 1] <= (100.0f - shown[i - 1]) / 10.0f + 1e-3f)
            << shown[i - 1] << " then " << shown[i];
    }
}

TEST_F(Boot, TheTermsLeaveTheLoadingBarInSightAtEveryWindowShape) {
    for (const IVec2& size : {IVec2(1280, 720), IVec2(1024, 768), IVec2(2560, 1080), IVec2(1136, 640)}) {
        m_host.Resize(size);
        // Nobody accepts the terms in this test, so every launch shows them again, laid out for
        // the new window size.
        Launch();
        RunFor(1.0);
        ASSERT_TRUE(Terms());
        const auto* bar = Scenes::Current().FindComponent<UIProgressBar>();
        std::vector<Rect> progress{bar->GetComponent<UIRect>()->ScreenBounds()};
        for (const Text* label : bar->GetComponentsInChildren<Text>())
            progress.push_back(label->GetRect().ScreenBounds());
        for (const Graphic* graphic : Terms()->GetComponentsInChildren<Graphic>()) {
            if (&graphic->Object() == &Terms()->Object()) continue;  // the shade over the whole window
            for (const Rect& shown : progress) {
                EXPECT_FALSE(graphic->GetRect().ScreenBounds().Overlaps(shown))
                    << graphic->Object().Name() << " at " << size.x << "x" << size.y;
            }
        }
    }
}

TEST_F(Boot, AMainSceneThatCannotLoadEndsTheRunWithAMessage) {
    WriteAsset("catalogues/Cars.json", "{");
    BootUp();
    EXPECT_EQ(m_application->ExitCode(), 1);
    EXPECT_THAT(m_host.ShownMessages(), testing::ElementsAre(HasSubstr("catalogues/Cars.json")));
    m_log.TakeErrors();
}

TEST_F(Boot, GoesOnWhenEverySaveIsCutShortAndTheDependencyCheckFails) {
    BootUp();
    Career().StartRaceEvent(&FirstEvent());
    Restart();
    std::filesystem::remove_all(DataFile("reports"));
    // A plain file now holds the name of the reports folder, so nothing can be written inside it.
    ASSERT_TRUE(Files::Write(DataFile("reports"), "in the way"));
    // The listing is complete before the first file changes. Only the top level is covered, and
    // the file just put in place of the reports is halved as well.
    for (const Path& file : std::vector<Path>(std::filesystem::directory_iterator(m_host.DataFolder()), {})) {
        if (is_regular_file(file)) resize_file(file, file_size(file) / 2);
    }
    BootUp();
    EXPECT_TRUE(Game::Instance() && !m_application->ExitCode());
    EXPECT_TRUE(m_log.Take("The services dependency check failed."));
    // This was the second boot, so a count of one shows that the halved save was given up and
    // counting began afresh.
    EXPECT_EQ(Analytics::CheckLoadDataFile().SessionsLifetime, 1);
    m_log.TakeErrors();
}

TEST_F(Boot, NoDamagedFileInTheDataFolderStopsIt) {
    WriteEvent();
    BootUp();
    Career().StartRaceEvent(&FirstEvent());
    PlayStages(2, 10.0f);
    Record().AddEventBoost({BoostType::Speed, 10});
    TheGame().UpgradeCurrentCar(UpgradeType::Speed);
    Restart();

    // Play first fills the folder with real saves, and this copy of every file is the known good
    // state that each case below starts from.
    std::map<Path, std::string> saved;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_host.DataFolder())) {
        if (entry.is_regular_file()) saved[entry.path()] = ReadBack(entry.path()).value();
    }
    ASSERT_GE(saved.size(), 4u);
    for (const auto& [file, good] : saved) {
        std::string flipped = good;
        for (const std::size_t at : {std::size_t{0}, good.size() / 3, good.size() / 2, good.size() - 1}) {
            // In an empty file size() - 1 wraps round to a huge number, and the check keeps every
            // position out of reach.
            if (at < good.size()) flipped[at] = static_cast<char>(flipped[at] ^ 0x5A);
        }
        for (const std::string& damaged : {std::string(), good.substr(0, good.size() / 2), flipped}) {
            // The folder is rebuilt for each case, so exactly one file is damaged at a time and
            // nothing an earlier boot repaired or set aside carries over.
            std::filesystem::remove_all(m_host.DataFolder());
            for (const auto& [other, bytes] : saved) {
                std::filesystem::create_directories(other.parent_path());
                ASSERT_TRUE(Files::Write(other, other == file ? damaged : bytes));
            }
            BootUp();
            EXPECT_TRUE(Game::Instance() && !m_application->ExitCode()) << file << ", " << damaged.size() << " bytes";
            Restart();
        }
    }
    m_log.TakeErrors();
}

TEST_F(Boot, SetsAsideWhatIsNoPlainSaveOrTooLongAndClearsWhatBlocksTheNextWrite) {
    BootUp();
    Restart();
    using Plant = void (*)(const Path&);
    // Each entry would trap a careless read in its own way: opening a pipe waits for a writer, the
    // device never reaches an end, a folder has no bytes to give, and the last is 2^30 bytes long.
    const std::pair<const char*, Plant> strange[] = {
        {"a pipe", [](const Path& a_file) { ASSERT_EQ(::mkfifo(a_file.c_str(), 0600), 0); }},
        {"a link to an endless device",
         [](const Path& a_file) { std::filesystem::create_symlink("/dev/zero", a_file); }},
        {"a folder", [](const Path& a_file) { std::filesystem::create_directories(a_file / "inside"); }},
        {"a file of a gigabyte", [](const Path& a_file) {
             ASSERT_TRUE(Files::Write(a_file, ""));
             std::filesystem::resize_file(a_file, std::uintmax_t{1} << 30);
         }}};
    for (const char* name : {"user.dat", "settings.json", "analyticsSaveData.dat"}) {
        const Path file = DataFile(name);
        const std::string good = ReadBack(file).value();
        for (const auto& [what, plant] : strange) {
            std::filesystem::remove_all(file);
            plant(file);
            // And a temporary that a killed write or a hand left in the way of the next write.
            std::filesystem::create_directories(file.string() + ".tmp/inside");
            BootUp();
            EXPECT_TRUE(Game::Instance() && !m_application->ExitCode()) << name << " as " << what;
            Restart();
            // The status is taken without following links, so the link itself is found rather than
            // the device it points to.
            EXPECT_TRUE(exists(std::filesystem::symlink_status(file.string() + ".bad"))) << name << " as " << what;
            EXPECT_TRUE(is_regular_file(std::filesystem::symlink_status(file))) << name << " after " << what;
            // Clearing the set-aside copy makes the next case prove its own, and the good bytes go
            // back so that it starts from a sound save.
            std::filesystem::remove_all(file.string() + ".bad");
            ASSERT_TRUE(Files::Write(file, good));
        }
    }
    m_log.TakeErrors();
}

TEST_F(Boot, ReportsAnEventWithTheBestsFromBeforeIt) {
    WriteEvent();
    BootUp();
    // WriteEvent fills the easy catalogue, so easy has to be chosen before FirstEvent looks the
    // event up.
    TheGame().SetDifficulty(true);
    Career().StartRaceEvent(&FirstEvent());
    PlayStages(4, 10.0f);
    Step(8);
    Record().AddEventBoost({BoostType::Speed, 10});
    // The fifth stage is recorded and reported before the career moves on. The race report counts
    // stages from zero and says 4, while the event report says 5.
    RecordStage(10.0f);
    Analytics::Event::RaceComplete(10.0f, 10.0f);
    Career().NextRaceInEvent();
    // The spending is reported as a plain amount, 150, and the balance with its sign, -150.
    TheGame().GetCurrencyManager().UpdateCurrency(CurrencyType::Coins, -150, "Shop", "Upgrade");

    const std::array<const char*, 3> cases[] = {
        {"Race.Complete", "RaceWon", "True"},      {"Race.Complete", "PlayerTime", "10.000"},
        {"Race.Complete", "Stage", "4"},           {"Race.Complete", "BestFinishPosition", "0"},
        {"Race.Complete", "BoostAmount", "+10%"},  {"Race.Complete", "TerrainType", "Asphalt"},
        {"Event.Finished", "StageReached", "5"},   {"Event.Finished", "FinishPosition", "1"},
        {"Event.Finished", "BoostTopSpeed", "10"}, {"Currency.Spent", "Amount", "150"}};
    for (const auto& [event, key, value] : cases) EXPECT_EQ(Reported(key, event), value) << key;
    EXPECT_EQ(Reported("MaxStageReachedEvent1"), "0");
    EXPECT_EQ(Reported("EventsCompletedLifetime"), "1");
    EXPECT_EQ(Reported("CoinBalance"), "-150");
}

TEST_F(Boot, CountsSessionsByDayAndForgetsThemAfterThirty) {
    m_host.SetUtcNow(*DateTime::FromParts({2030, 1, 1, 1}, DateTime::Kind::Utc));
    // Hours are added before each boot, which gives sessions on 1 January at 01:00 and 02:00, then
    // on the 2nd, 30th and 31st at 14:00. On the 30th all four sessions still count towards the
    // thirty days; a day later the two from the 1st drop out, leaving three.
    const std::pair<double, const char*> hoursAndHistory[] = {
        {0, "0 1 1 1"}, {1, "0 1 2 2"}, {36, "1 2 3 3"}, {28 * 24, "28 3 1 4"}, {24, "1 4 2 3"}};
    for (const auto& [hours, history] : hoursAndHistory) {
        PassHours(hours);
        BootUp();
        EXPECT_EQ(Format("{0} {1} {2} {3}", Reported("DaysSinceLastActive"), Reported("TotalDaysActive"),
                         Reported("Sessions7Days"), Reported("Sessions30Day")),
                  history);
    }
    EXPECT_EQ(Analytics::CheckLoadDataFile().Sessions.size(), 3u);
}

TEST_F(Boot, TimeSpentClosedIsNotPlayTime) {
    BootUp();
    Analytics::User::StartDay0Session();
    PassHours(1.5);
    World::Current().SetFocused(false);
    EXPECT_EQ(Reported("TimeInGameDay0"), "01:30:00");

    World::Current().SetFocused(true);
    // Taken while the game has focus, this is the save a killed process would leave. It is put
    // back after the restart, replacing whatever the orderly shutdown wrote.
    const auto whenKilled = ReadBack(DataFile("analyticsSaveData.dat"));
    Restart();
    ASSERT_TRUE(Files::Write(DataFile("analyticsSaveData.dat"), *whenKilled));
    PassHours(5.0);
    BootUp();
    World::Current().SetFocused(false);
    EXPECT_EQ(Reported("TimeInGameDay0"), "01:30:00");
}

TEST_F(Boot, ARunInFocusFromItsBootCountsOnlyOnDayZero) {
    BootUp();
    PassHours(0.5);
    World::Current().SendQuit();
    EXPECT_EQ(Reported("TimeInGameDay0"), "00:30:00");

    // The first run ended half an hour into day zero. Neither the day spent closed nor the two
    // hours played after it may add to that figure.
    PassHours(24.0);
    BootUp();
    PassHours(2.0);
    World::Current().SetFocused(false);
    EXPECT_EQ(Reported("TimeInGameDay0"), "00:30:00");
}

TEST_F(Boot, AJournalThatIsNoPlainFileHoldsNothingUp) {
    // Opening a pipe to write normally waits for a reader, and there is none here, so a journal
    // that did not check would hang the test.
    ASSERT_EQ(::mkfifo(DataFile("pipe.jsonl").c_str(), 0600), 0);
    Journal journal(DataFile("pipe.jsonl"), m_host, 200);
    journal.Append("call", {});
    EXPECT_FALSE(journal.IsWritable());
}

TEST_F(Boot, AJournalStaysWithinItsCapAndNeverHoldsAKey) {
    Journal journal(DataFile("small.jsonl"), m_host, 200);
    // Twenty entries do not fit in 200 bytes, so older ones must give way; the newest, number 19,
    // has to survive.
    for (int i = 0; i < 20; ++i) journal.Append("call", {{"number", i}});
    EXPECT_LE(file_size(DataFile("small.jsonl")), 200u);
    EXPECT_EQ(ReadJournal(DataFile("small.jsonl")).back()["number"], Json(19));

    // Attribution logging is switched on so that the services have every occasion to print their
    // keys; the reports and the log are then both searched for the planted word.
    WriteAsset("resources/KelvoAnalytics.json", R"({"KelvoAnalytics": {"m_bProductAnalyticsActive": true,
        "m_sProductAnalyticsApiKey": "hush", "m_sAttributionDevKey": "hush", "m_bAttributionLogging": true}})");
    BootUp();
    for (const auto& file : std::filesystem::directory_iterator(DataFile("reports"))) {
        EXPECT_THAT(*ReadBack(file), testing::Not(HasSubstr("hush")));
    }
    EXPECT_FALSE(m_log.Take("hush"));
}

}  // namespace
