/*
 * Drives the shipped main scene through its screens, from the home screen to races, lessons,
 * results, events, settings and upgrades. Tests open screens or popups through the screen manager,
 * call the handlers behind their buttons and let the engine run before they check the outcome. The
 * race fixtures build on one another and differ mainly in SetUp, which decides whether the lessons
 * count as seen and whether the race is already running. Stored preferences, the wallet and the
 * event record are shared through the running game, so a changed value shows up when a screen is
 * opened or refreshed. The last tests cover helpers that turn amounts and positions into text and
 * colours.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/canvas/UIRect.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Scenes.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "game/Game.h"
#include "game/career/CurrencyManager.h"
#include "game/career/RaceEventManager.h"
#include "game/career/StagePayload.h"
#include "game/screens/UIData.h"
#include "game/screens/UIUtils.h"
#include "game/screens/common/UIYesNoPopup.h"
#include "game/screens/events/UIEventScrollerItem.h"
#include "game/screens/garage/UIUpgradePartScrollerItem.h"
#include "game/screens/practice/Practice.h"
#include "game/screens/race/UIRaceScreen.h"
#include "game/screens/race/UIRaceScreenFeedbackItem.h"
#include "game/screens/stage/UIStageIntroPopup.h"
#include "game/tutorial/FTUEManager.h"
#include "game/tutorial/UIFtueCardPlacement.h"
#include "presentation/sound/AudioManager.h"
#include "race/car/RaceCar.h"
#include "race/session/RaceManager.h"
#include "race/session/TrackSimulation.h"
#include "race/track/RaceTrackList.h"
#include "support/EngineTest.h"
#include "ui/controls/KelvoSlider.h"
#include "ui/screens/KelvoScreenManager.h"
#include "ui/text/KelvoTextPro.h"

namespace {

/// The shipped main scene on easy, with its screens, at the home screen.
class ScreensTest : public EngineTest {
protected:
    ScreensTest() {
        // A constructor cannot use the fatal ASSERT macros, so a failed load is reported here and
        // the test carries on.
        EXPECT_TRUE(Scenes::Current().Load("MainScene"));
        Game::Current().SetDifficulty(true);
        RunFor(2.0);
    }

    static KelvoScreenManager& Screens() { return UIUtils::Screens(); }
    static CurrencyManager& Wallet() { return Game::Current().GetCurrencyManager(); }

    /// Every component of that type under the open screen.
    template <class T>
    std::vector<T*> OnScreen(ScreenNames a_screen) {
        // Opens the screen and gives it 30 steps to settle before its components are collected.
        // The pointers belong to the screen's own objects, so use them while it is there.
        Screens().OpenScreen(a_screen);
        Step(30);
        return Screens().GetScreenInstance(a_screen)->GetComponentsInChildren<T>();
    }

    static std::vector<std::string> TextsOf(PopupNames a_popup) {
        std::vector<std::string> texts;
        for (const Text* text : Screens().GetPopupInstance(a_popup)->GetComponentsInChildren<KelvoTextPro>())
            texts.push_back(text->GetText());
        return texts;
    }

    /// What the confirmation hands back when answered so; nullopt while it is open.
    std::optional<BoxedArray> Answer(void (UIYesNoPopup::*a_button)()) {
        // The callback holds a reference to this local variable, so a_button must be one that
        // closes the popup before the function returns.
        std::optional<BoxedArray> answer;
        Screens().OpenPopup(PopupNames::YesNoConfirmation,
                            UIYesNoPopup::YesNoPopupPayloadData{.m_title = "Sure?", .m_contents = "Really?"},
                            [&answer](const BoxedArray& a_closeData) { answer = a_closeData; });
        Step(30);
        auto* popup = static_cast<UIYesNoPopup*>(Screens().GetPopupInstance(PopupNames::YesNoConfirmation));
        (popup->*a_button)();
        Step(30);
        return answer;
    }
};

/// A practice race on the first track.
class RaceScreenTest : public ScreensTest {
protected:
    using SFXGroup = AudioNames::SFXGroup;

    /// Past the countdown, with the throttle held, for a player who has seen every lesson.
    void SetUp() override {
        // Done before the race starts, because an unseen first lesson would hold the car at the
        // start until the throttle had been held long enough.
        for (const auto flow : EnumValues<FTUEFlowNames>()) FTUEManager::ForceSetFTUECompletedState(flow, true);
        StartRace();
        Screen().OnThrottleDown();
        RunFor(6.0);
    }

    void StartRace() {
        // The intro popup appears while the first two seconds run, and the race goes on only after
        // its button is pressed. Both waits are needed before the screen can be used.
        Practice::StartRace(*Game::Current().GetRaceTrackList().GetTrackReference("CloverRun"));
        RunFor(2.0);
        static_cast<UIStageIntroPopup*>(Screens().GetPopupInstance(PopupNames::StageIntroPopup))->OnRaceButtonPressed();
        RunFor(1.0);
    }

    static UIRaceScreen& Screen() {
        return *static_cast<UIRaceScreen*>(Screens().GetScreenInstance(ScreenNames::RaceScreen));
    }
    static RaceManager& Race() { return Game::Current().GetRaceManager(); }
    static AudioManager& Sound() { return *AudioManager::Instance(); }
    static bool IsCovered() { return Screen().Object().FindChild("PauseCover")->IsActiveSelf(); }
    static float EngineVolume() { return Sound().GetSFXMixerGroupNormalisedVolume(SFXGroup::CarEngine); }

    static bool IsCheering() {
        const auto sources = Sound().Object().GetComponents<AudioSource>();
        // The clip is looked at only on a source that is playing, so an idle source without a clip
        // does no harm.
        return std::ranges::any_of(sources, [](const AudioSource* a_source) {
            return a_source->IsPlaying() && a_source->Clip()->Name() == "CheeringLoop";
        });
    }
};

TEST_F(RaceScreenTest, ARestartFromThePauseUncoversAndRestoresTheRaceAndItsSound) {
    ASSERT_EQ(Race().CurrentState(), RaceManager::RaceState::Racing);
    ASSERT_TRUE(Race().PlayerCar()->Throttle());
    Screen().OnPauseButtonPressed();
    // The cheering starts after the pause, so its silence at the end is due to the restart and not
    // to the pausing.
    Sound().PlaySFX(AudioNames::SFXName::CheeringLoop, SFXGroup::Race, 0.3f, true);
    Step();
    EXPECT_TRUE(IsCovered());
    EXPECT_LT(EngineVolume(), 0.01f);

    // Lets go of the throttle held since SetUp before the restart is pressed.
    Screen().OnThrottleUp();
    Screen().OnResetButtonPressed();
    RunFor(1.5);
    EXPECT_FALSE(IsCovered());
    // Compared with the mixer's default for the group, so the restart has to bring back the full
    // level and not merely some sound.
    EXPECT_FLOAT_EQ(EngineVolume(), Sound().GetDefaultMixerVolumeForSFXGroup(SFXGroup::CarEngine));
    EXPECT_FALSE(IsCheering());
}

TEST_F(RaceScreenTest, AReleaseDuringThePauseCountsOnceTheRaceGoesOn) {
    Screen().OnPauseButtonPressed();
    // The release arrives while the race stands still. It must be remembered, or the car would
    // drive on with the throttle held once the second press ends the pause.
    Screen().OnThrottleUp();
    Screen().OnPauseButtonPressed();
    EXPECT_FALSE(IsCovered());
    // Four seconds leave room for the race to get going again before the state is read.
    RunFor(4.0);
    EXPECT_EQ(Race().CurrentState(), RaceManager::RaceState::Racing);
    EXPECT_FALSE(Race().PlayerCar()->Throttle());
}

TEST_F(RaceScreenTest, LeavingForHomeStopsTheCheering) {
    Sound().PlaySFX(AudioNames::SFXName::CheeringLoop, SFXGroup::Race, 0.3f, true);
    Screen().OnHomeButtonPressed();
    // The wait covers the change of screen. By then the cheering must have stopped and the engine
    // group must be back at its default volume.
    RunFor(1.5);
    EXPECT_TRUE(Screens().IsScreenOpen(ScreenNames::HomeScreen));
    EXPECT_FALSE(IsCheering());
    EXPECT_FLOAT_EQ(EngineVolume(), Sound().GetDefaultMixerVolumeForSFXGroup(SFXGroup::CarEngine));
}

class FirstLessonTest : public RaceScreenTest {
protected:
    // Replaces the parent's SetUp without calling it. The lessons stay unseen, the throttle is not
    // pressed and the race has not been run past its start.
    void SetUp() override { StartRace(); }
};

TEST_F(FirstLessonTest, TheHeldTimeAddsUpAcrossReleasesAndThenTheCarLaunches) {
    ASSERT_EQ(Game::Current().FtueManager().CurrentFTUEFlow(), FTUEFlowNames::FirstRace);
    Screen().OnThrottleDown();
    // The first hold of 1.5 seconds is too short to launch, and so is the second of 0.6. Together
    // they make 2.1 seconds and do launch, so releasing must not set the held time back to zero.
    RunFor(1.5);
    EXPECT_GT(Race().PlayerCar()->EngineRPM(), Race().PlayerCar()->RestingRPM()) << "the engine revs while held";
    Screen().OnThrottleUp();
    RunFor(2.0);
    EXPECT_EQ(Race().CurrentState(), RaceManager::RaceState::Idle);
    EXPECT_FALSE(Race().PlayerCar()->Throttle());

    Screen().OnThrottleDown();
    RunFor(0.6);
    EXPECT_NE(Race().CurrentState(), RaceManager::RaceState::Idle);
    EXPECT_TRUE(Race().PlayerCar()->Throttle());
    EXPECT_TRUE(FTUEManager::HasUserCompletedFTUEFlow(FTUEFlowNames::FirstRace));
    // Completing the first lesson moves straight on to the next one in the same race.
    EXPECT_EQ(Game::Current().FtueManager().CurrentFTUEFlow(), FTUEFlowNames::RewindMechanic);
}

/// The lessons of a first race in a window of each shape.
class LessonCardTest : public RaceScreenTest, public testing::WithParamInterface<IVec2> {
protected:
    void SetUp() override {
        // The window takes its shape before the race starts, so the cards are placed for that
        // shape from the beginning.
        m_host.Resize(GetParam());
        StartRace();
    }

    /// Of the card with that title that the overlay shows, in window pixels.
    static Rect Card(OverlayNames a_overlay, std::string_view a_title) {
        for (const Text* text : Screens().GetOverlayInstance(a_overlay)->GetComponentsInChildren<KelvoTextPro>()) {
            if (text->GetText() == a_title) return text->Object().Parent()->GetComponent<UIRect>()->ScreenBounds();
        }
        return {};
    }
    // Gives an empty rectangle when the car has no place on the screen.
    static Rect Car() { return UIFtueCardPlacement::PlayerCarOnScreen().value_or(Rect()); }
};

TEST_P(LessonCardTest, NoCardCoversTheCarOrTheMessageItExplains) {
    // The opening shot moves while the car waits. For its first half second it is so close that at 4:3 the car leaves
    // no room for the card.
    RunFor(0.5);
    // Eight looks a quarter of a second apart cover two seconds of the moving shot, from 0.75 to
    // 2.5 seconds after StartRace returns.
    for (int look = 0; look < 8; ++look) {
        RunFor(0.25);
        const Rect holdToGo = Card(OverlayNames::FTUE_FirstRace_RaceControls, "HOLD TO GO");
        // Nothing found on either side would make the comparison below meaningless, so both
        // rectangles must have a size.
        ASSERT_FALSE(holdToGo.IsEmpty() || Car().IsEmpty());
        EXPECT_FALSE(holdToGo.Overlaps(Car())) << "HOLD TO GO, look " << look;
    }

    Screen().OnThrottleDown();
    // Three seconds of holding are more than the 2.1 that launch the car in the lesson test, so
    // the spin that follows happens in a started race.
    RunFor(3.0);
    Race().PlayerCar()->OnSpunOut();
    RunFor(1.0);
    const Rect tooFast = Card(OverlayNames::FTUE_FirstRace_RewindMechanic, "TOO FAST!");
    ASSERT_FALSE(tooFast.IsEmpty());
    EXPECT_FALSE(tooFast.Overlaps(Car())) << "TOO FAST!";
    const auto messages = Screen().GetComponentsInChildren<UIRaceScreenFeedbackItem>();
    // Exactly one message is expected, so front() below is the one about the spin.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(tooFast.Overlaps(messages.front()->GetComponent<UIRect>()->ScreenBounds())) << "Spun Out!";
}

// Covers 16:9, 4:3 and a much wider window.
INSTANTIATE_TEST_SUITE_P(WindowShapes, LessonCardTest,
                         testing::Values(IVec2(1280, 720), IVec2(1024, 768), IVec2(2560, 1080)),
                         [](const auto& a_info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // size is written as 1280x720, for example.
                             return std::to_string(a_info.param.x) + "x" + std::to_string(a_info.param.y);
                         });

/// Level in decibels of full scale: the root mean square, and the peak.
std::pair<double, double> Levels(std::span<const std::int16_t> a_samples) {
    double sum = 0.0;
    int peak = 0;
    for (const std::int16_t sample : a_samples) {
        // Summed as double, since a single square can reach 2 to the power of 30 and a few of them
        // would overflow an int.
        sum += static_cast<double>(sample) * sample;
        // Widened to int first, because the positive counterpart of -32768 does not fit into 16
        // bits.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    // The lower bound keeps the logarithm finite: complete silence reads as -180 decibels.
    const auto decibels = [](double a_share) { return 20.0 * std::log10(std::max(a_share, 1e-9)); };
    return {decibels(std::sqrt(sum / static_cast<double>(a_samples.size())) / 32768.0), decibels(peak / 32768.0)};
}

class MixTest : public RaceScreenTest {
protected:
    // Only swaps in a device that records. The race is left out here so that the test can listen
    // to the theme first and call the parent's SetUp itself.
    void SetUp() override { AudioSystem::Current().SetDevice(AudioDevice::OpenRecorder()); }
    static const Pcm& Heard() { return AudioSystem::Current().Device()->Recording(); }
};

TEST_F(MixTest, TheThemeAndARaceAreHeardAtLikeLevelsWithoutClipping) {
    // Loaded again now that the recorder is in place, so the theme is heard from its start.
    Scenes::Current().Load("MainScene");
    RunFor(8.0);
    // Uses the second half of what was recorded, about the last four seconds, and so leaves out
    // the beginning of the theme.
    const auto [themeLevel, themePeak] = Levels(std::span(Heard().samples).subspan(Heard().samples.size() / 2));

    RaceScreenTest::SetUp();
    // Marks the place where SetUp has ended, so the intro and the countdown do not count towards
    // the race's level.
    const std::size_t start = Heard().samples.size();
    RunFor(8.0);
    const auto [raceLevel, racePeak] = Levels(std::span(Heard().samples).subspan(start));

    // At the volumes a new player starts with, half on each slider.
    for (const double level : {themeLevel, raceLevel}) EXPECT_TRUE(level > -45.0 && level < -25.0) << level;
    // A peak of -6 decibels is about half of full scale, which leaves headroom above the loudest
    // sample.
    for (const double peak : {themePeak, racePeak}) EXPECT_LT(peak, -6.0);
    // Eight decibels correspond to a factor of about 2.5 in amplitude.
    EXPECT_LT(std::abs(themeLevel - raceLevel), 8.0);
}

TEST_F(ScreensTest, AResultsScreenWithoutItsPayloadRecordsNothing) {
    RaceEventManager& career = Game::Current().GetRaceEventManager();
    career.StartRaceEvent(&Game::Current().GetRaceEventDataList().AllDatas().front());
    RunFor(2.0);
    for (const ScreenNames screen : {ScreenNames::EventLeaderboardScreen, ScreenNames::RaceResultsScreen}) {
        Screens().OpenScreen(screen);
        RunFor(3.0);
        // Each screen has to report the missing payload itself, and Take is asked once per screen.
        EXPECT_TRUE(m_log.Take("No payload data received")) << EnumName(screen);
    }
    EXPECT_EQ(RaceEventManager::GetRaceEventSaveData()->NumStagesCompleted, 0);
    EXPECT_FALSE(Game::Current().GetTrackSimulation().SimInProgress());
}

TEST_F(ScreensTest, AStageLeftWhileTheOtherTimesLoadIsNotRecordedWhenTheyCome) {
    RaceEventManager& career = Game::Current().GetRaceEventManager();
    career.StartRaceEvent(&Game::Current().GetRaceEventDataList().AllDatas().front());
    RunFor(2.0);
    Screens().OpenScreen(ScreenNames::EventLeaderboardScreen, StagePayload{true, 100, 60.0f, 61.0f});
    // Makes sure that the simulation is really under way before the screen is left. Otherwise the
    // test would prove nothing about late results.
    ASSERT_TRUE(StepUntil([] { return Game::Current().GetTrackSimulation().SimInProgress(); }));
    Screens().OpenScreen(ScreenNames::HomeScreen);
    // Long enough for the simulation to be over. The stage count must still be 0, since the screen
    // that would have recorded the stage is no longer open.
    RunFor(5.0);
    EXPECT_FALSE(Game::Current().GetTrackSimulation().SimInProgress());
    EXPECT_EQ(RaceEventManager::GetRaceEventSaveData()->NumStagesCompleted, 0);
}

TEST_F(ScreensTest, AnEventRacedToItsLastStageButLostThereIsNotComplete) {
    const RaceEventData& event = Game::Current().GetRaceEventDataList().AllDatas().front();
    // Preferences are kept per event: the prefix followed by the event's id.
    const auto key = [&event](std::string_view a_prefix) { return std::string(a_prefix) + event.Guid().ToString(); };
    // Reads the first card's labels and then returns to the home screen, so the next call opens
    // the event screen again and sees preferences changed in between.
    const auto cardShows = [this](std::string_view a_text) {
        const UIEventScrollerItem* card = OnScreen<UIEventScrollerItem>(ScreenNames::EventSelectScreen).front();
        const auto texts = card->GetComponentsInChildren<KelvoTextPro>();
        const bool shown =
            std::ranges::any_of(texts, [&](const KelvoTextPro* a_label) { return a_label->GetText() == a_text; });
        Screens().OpenScreen(ScreenNames::HomeScreen);
        Step(30);
        return shown;
    };
    // Stores the last stage as reached but no finish. The card may show the best stage, yet must
    // not call the event complete.
    KelvoPlayerPrefs::SetInt(key(RaceEventManager::k_highestStageInEventPrefsKey), event.NumStages());
    EXPECT_TRUE(cardShows("BEST STAGE"));
    EXPECT_FALSE(cardShows("COMPLETE"));
    // A second place is enough for COMPLETE. Opening the next event takes a win, as the following
    // test shows.
    KelvoPlayerPrefs::SetInt(key(RaceEventManager::k_bestFinishInEventPrefsKey), 2);
    EXPECT_TRUE(cardShows("COMPLETE"));
}

TEST_F(ScreensTest, OnlyTheFirstEventAndThoseAfterAWinAreOpen) {
    // Collects the lock state of the cards in their order on the screen and goes back home, so
    // that each call reads a newly opened screen.
    const auto lockStates = [this] {
        std::vector<bool> locks;
        for (const UIEventScrollerItem* card : OnScreen<UIEventScrollerItem>(ScreenNames::EventSelectScreen))
            locks.push_back(card->IsLocked());
        Screens().OpenScreen(ScreenNames::HomeScreen);
        Step(30);
        return locks;
    };
    const std::vector<bool> fresh = lockStates();
    // Three events are the least the checks need, as they index up to the third card.
    ASSERT_GE(fresh.size(), 3u);
    EXPECT_FALSE(fresh[0]);
    EXPECT_TRUE(std::all_of(fresh.begin() + 1, fresh.end(), [](bool a_locked) { return a_locked; }));

    const auto events = Game::Current().GetRaceEventDataList().AllDatas();
    // The first event is won, which opens the second. The second ends in second place, which must
    // leave the third locked.
    KelvoPlayerPrefs::SetInt(std::string(RaceEventManager::k_bestFinishInEventPrefsKey) + events[0].Guid().ToString(),
                             1);
    KelvoPlayerPrefs::SetInt(std::string(RaceEventManager::k_bestFinishInEventPrefsKey) + events[1].Guid().ToString(),
                             2);
    const std::vector<bool> afterAWin = lockStates();
    EXPECT_EQ(afterAWin.size(), fresh.size());
    EXPECT_FALSE(afterAWin[1]);
    EXPECT_TRUE(afterAWin[2]);
}

TEST_F(ScreensTest, TheVolumeSlidersShowWholePercentsAndAreKeptOnClosing) {
    using AudioNames::MasterGroup;
    AudioManager& sound = *AudioManager::Instance();
    // 0.504 lies between two whole percents, so the slider must show 50 and not 50.4.
    sound.SetMasterGroupVolume(MasterGroup::Music, 0.504f);
    Screens().OpenPopup(PopupNames::SettingsPopup);
    Step(30);
    const auto sliders = Screens().GetPopupInstance(PopupNames::SettingsPopup)->GetComponentsInChildren<KelvoSlider>();
    ASSERT_EQ(sliders.size(), 3u);
    EXPECT_EQ(sliders[1]->Value(), 50.0f);

    // As the player's drags report them.
    sliders[1]->OnChangeAction(73.0f);
    // Zero is not stored as zero: the check after closing expects the smallest volume the manager
    // allows.
    sliders[2]->OnChangeAction(0.0f);
    EXPECT_NEAR(sound.GetMasterGroupNormalisedVolume(MasterGroup::Music), 0.73f, 1e-4f);
    // Dragging changes the sound at once, but the preference is written only when the popup
    // closes.
    EXPECT_FALSE(KelvoPlayerPrefs::HasKey(AudioManager::k_musicVolumePrefsKey));
    Screens().ClosePopup(PopupNames::SettingsPopup);
    Step(30);
    EXPECT_NEAR(KelvoPlayerPrefs::GetFloat(AudioManager::k_musicVolumePrefsKey), 0.73f, 1e-4f);
    EXPECT_NEAR(KelvoPlayerPrefs::GetFloat(AudioManager::k_sfxVolumePrefsKey), AudioManager::k_minNormalisedVolume,
                1e-6f);

    // The slider still exists after the popup has closed, but moving it must no longer reach the
    // sound, so the volume stays at 0.73.
    sliders[1]->OnChangeAction(20.0f);
    EXPECT_NEAR(sound.GetMasterGroupNormalisedVolume(MasterGroup::Music), 0.73f, 1e-4f) << "a closed popup listens";
}

TEST_F(ScreensTest, TheConfirmationAnswersWithItsOneDecision) {
    const std::optional<BoxedArray> yes = Answer(&UIYesNoPopup::OnOkButtonPressed);
    const std::optional<BoxedArray> no = Answer(&UIYesNoPopup::OnCancelButtonPressed);
    ASSERT_TRUE(yes && no);
    ASSERT_EQ(yes->size(), 1u);
    ASSERT_EQ(no->size(), 1u);
    EXPECT_EQ(yes->front().As<bool>(), true);
    EXPECT_EQ(no->front().As<bool>(), false);
    EXPECT_FALSE(Screens().IsPopupOpen(PopupNames::YesNoConfirmation));
    // Yes takes exactly a boxed true. An empty answer, a false and the integer 1 all count as no.
    for (const BoxedArray& closeData : {BoxedArray{}, BoxedArray{false}, BoxedArray{1}})
        EXPECT_FALSE(UIYesNoPopup::IsYes(closeData));
    EXPECT_TRUE(UIYesNoPopup::IsYes({true}));
}

TEST_F(ScreensTest, AnUpgradeTakesExactlyItsPriceAndRefusesWhatCannotBePaid) {
    std::vector<UIUpgradePartScrollerItem*> items = OnScreen<UIUpgradePartScrollerItem>(ScreenNames::UpgradeScreen);
    ASSERT_FALSE(items.empty());
    const int level = Game::Current().GetCurrentCarUpgradeLevel(UpgradeType::Acceleration);
    // One coin short of the price of 100. The press must open the notice and leave the level
    // alone.
    Wallet().SetCurrency(CurrencyType::Coins, 99);
    items[0]->Refresh();
    items[0]->OnItemPressed();
    Step(30);
    EXPECT_TRUE(Screens().IsPopupOpen(PopupNames::GenericInfo));
    EXPECT_EQ(TextsOf(PopupNames::GenericInfo).front(), "Not Enough Coins!");
    EXPECT_EQ(Game::Current().GetCurrentCarUpgradeLevel(UpgradeType::Acceleration), level);
    Screens().ClosePopup(PopupNames::GenericInfo);

    Wallet().SetCurrency(CurrencyType::Coins, 100);
    // The wallet was changed directly, so the item is refreshed before it is pressed.
    items[0]->Refresh();
    items[0]->OnItemPressed();
    // Checked without a step in between, so the press itself takes the coins and raises the level.
    EXPECT_EQ(Wallet().Coins(), 0);
    EXPECT_EQ(Game::Current().GetCurrentCarUpgradeLevel(UpgradeType::Acceleration), level + 1);
}

TEST_F(ScreensTest, APracticeSplitIsSignedAndColouredBySide) {
    Text& label = Spawn<Text>();
    Practice::ShowSplit(label, 0.5f);
    EXPECT_EQ(label.GetText(), "+0.50");
    const Color slower = label.GetColor();
    Practice::ShowSplit(label, -1.25f);
    EXPECT_EQ(label.GetText(), "-1.25");
    EXPECT_NE(label.GetColor(), slower);
    // Losing time is shown in a colour with more red than blue.
    EXPECT_GT(slower.r, slower.b);
    // An infinite split counts as a new best. A split of exactly zero only equals the old time and
    // does not.
    EXPECT_TRUE(Practice::IsNewPersonalBest(std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(Practice::IsNewPersonalBest(-0.01f));
    EXPECT_FALSE(Practice::IsNewPersonalBest(0.0f));
}

class UIDataTest : public EngineTest {};

TEST_F(UIDataTest, BoostAmountsReadAndColourByTheirOwnThresholds) {
    const std::tuple<BoostType, int, std::string_view> texts[] = {{BoostType::RacingLine, 1, "1 Stage"},
                                                                  {BoostType::RacingLine, 2, "2 Stages"},
                                                                  {BoostType::Rewind, 3, "x3"},
                                                                  {BoostType::Speed, 15, "+15%"}};
    for (const auto& [type, amount, text] : texts) EXPECT_EQ(UIData::GetBoostAmountString(type, amount), text);

    // Three distinct colours make the chosen entry visible, so the cases below can name it by its
    // index.
    WriteAsset("catalogues/ThreeShades.json", R"({"m_boostAmountColours": ["#FF0000", "#00FF00", "#0000FF"]})");
    const Asset<UIData> shades = Assets::Require<UIData>("catalogues/ThreeShades");
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // Each type has its own limits. An amount of 2 is the top entry for the racing line but the
    // middle one for rewinds, and acceleration reaches the top at 20 while 19 still gets the
    // middle.
    const std::tuple<BoostType, int, int> cases[] = {
        {BoostType::RacingLine, 0, 0},   {BoostType::RacingLine, 1, 1},    {BoostType::RacingLine, 2, 2},
        {BoostType::Rewind, 1, 0},       {BoostType::Rewind, 2, 1},        {BoostType::Rewind, 3, 2},
        {BoostType::Acceleration, 0, 0}, {BoostType::Acceleration, 19, 1}, {BoostType::Acceleration, 20, 2}};
    for (const auto& [type, amount, entry] : cases)
        EXPECT_EQ(shades->GetBoostAmountColour(type, amount), colours[entry]) << EnumName(type) << " " << amount;
}

TEST(UIUtils, PositionsReadAsOrdinals) {
    // 11 must not follow the pattern of 1 and become 11st. Positions without an ordinal, here 0
    // and 16, give the text 0 for both the whole and the suffix.
    const std::tuple<int, std::string_view, std::string_view> cases[] = {
        {3, "3rd", "rd"}, {11, "11th", "th"}, {0, "0", "0"}, {1, "1st", "st"}, {16, "0", "0"}};
    for (const auto& [position, text, suffix] : cases) {
        EXPECT_EQ(UIUtils::PositionString(position), text);
        EXPECT_EQ(UIUtils::PositionSuffix(position), suffix);
    }
}

}  // namespace
