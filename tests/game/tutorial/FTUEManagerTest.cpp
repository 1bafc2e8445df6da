/*
 * Drives a tutorial manager through its flows and compares the overlay events it sends with the
 * expected sequence. The fixture spawns the manager from JSON and listens on the global event
 * router, so each open or close request lands in one list in order of arrival. Progress is checked
 * twice over: the running flow and step on the instance, and the started and completed marks
 * through static queries.
 */
#include <utility>
#include <vector>

#include "foundation/events/RouterSubscription.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "game/tutorial/FTUEManager.h"
#include "support/EngineTest.h"
#include "ui/names/KelvoUIEventCode.h"

namespace {

using Shown = std::pair<KelvoUIEventCode, OverlayNames>;

/// A manager with a two-step flow, a delayed one and one that counts as done once started; it records what it asks
/// the screens to open and close.
class FTUEManagerTest : public EngineTest {
protected:
    // The subscription is a member initializer, so it's already listening when the manager spawns.
    FTUEManagerTest() {
        Spawn(R"({"FTUEManager": {"m_ftueOverlayFlows": [
            {"m_name": "FirstRace", "m_steps": [{"m_ftueOverlayName": "FTUE_FirstRace_RaceControls"},
                                               {"m_ftueOverlayName": "FTUE_FirstRace_RewindMechanic"}]},
            {"m_name": "RewindMechanic", "m_steps": [
                {"m_ftueOverlayName": "FTUE_FirstRace_RewindMechanic", "m_displayDelaySeconds": 1.5}]},
            {"m_name": "LeaderboardExplanation", "m_userMustComplete": false,
             "m_steps": [{"m_ftueOverlayName": "FTUE_Event_Leaderboard"}]}]}})");
        Step();
    }

    // Dereferences without a check, so a manager has to exist, which the constructor sees to.
    static FTUEManager& Tutorial() { return *FTUEManager::Instance(); }

    // Declared before the subscription, whose callback writes to it: members are destroyed in
    // reverse order, so the list outlives the listener.
    std::vector<Shown> m_shown;
    RouterSubscription m_subscription =
        Subscribe(EventRouter::Global(),
                  [this](EnumValue a_code, const Boxed& a_overlay) {
                      m_shown.emplace_back(*a_code.As<KelvoUIEventCode>(), a_overlay.Get<OverlayNames>());
                  },
                  {KelvoUIEventCode::OpenOverlay, KelvoUIEventCode::CloseOverlay});
};

constexpr auto k_open = KelvoUIEventCode::OpenOverlay;
constexpr auto k_close = KelvoUIEventCode::CloseOverlay;

TEST_F(FTUEManagerTest, AStepIsShownByAScreenRuleAfterThePreviousOneCloses) {
    Tutorial().StartFTUEFlow(FTUEFlowNames::FirstRace);
    EXPECT_TRUE(Tutorial().IsFTUEFlowCurrentlyActive(FTUEFlowNames::FirstRace));
    Tutorial().CloseCurrentFTUEOverlay();
    // Closing the first overlay moves the index on but opens nothing; the second step waits for
    // the Continue call below. Asking for step 0 again is refused, as the flow now stands at 1.
    EXPECT_EQ(Tutorial().CurrentFlowStepIndex(), 1);
    EXPECT_FALSE(Tutorial().ContinueFTUEFlowAtStepIndex(FTUEFlowNames::FirstRace, 0, true));
    EXPECT_TRUE(Tutorial().ContinueFTUEFlowAtStepIndex(FTUEFlowNames::FirstRace, 1, true));
    // Showing the last step isn't enough: the flow counts as completed once that overlay closes.
    EXPECT_FALSE(FTUEManager::HasUserCompletedFTUEFlow(FTUEFlowNames::FirstRace));
    Tutorial().CloseCurrentFTUEOverlay();

    const std::vector<Shown> expected{{k_open, OverlayNames::FTUE_FirstRace_RaceControls},
                                      {k_close, OverlayNames::FTUE_FirstRace_RaceControls},
                                      {k_open, OverlayNames::FTUE_FirstRace_RewindMechanic},
                                      {k_close, OverlayNames::FTUE_FirstRace_RewindMechanic}};
    EXPECT_EQ(m_shown, expected);
    EXPECT_TRUE(FTUEManager::HasUserCompletedFTUEFlow(FTUEFlowNames::FirstRace));
    EXPECT_EQ(Tutorial().CurrentFTUEFlow(), FTUEFlowNames::None);
    EXPECT_FALSE(Tutorial().IsAnyFTUEFlowCurrentlyActive());
}

TEST_F(FTUEManagerTest, ADelayedStepOpensLateAndACancelledOneNeverDoes) {
    Tutorial().StartFTUEFlow(FTUEFlowNames::RewindMechanic);
    // The delay is 1.5 seconds, so nothing may show at 1.4 and the overlay must be open by 1.6.
    RunFor(1.4);
    EXPECT_TRUE(m_shown.empty());
    RunFor(0.2);
    ASSERT_EQ(m_shown.size(), 1u);

    m_shown.clear();
    Tutorial().CancelCurrentFTUEFlow();
    Tutorial().StartFTUEFlow(FTUEFlowNames::RewindMechanic);
    Tutorial().CancelCurrentFTUEFlow();
    // Longer than the delay, so an opening that survived the second cancel would turn up in the
    // list. Both entries are closes: cancelling sends one even when the overlay was still waiting
    // to open.
    RunFor(2.0);
    EXPECT_EQ(m_shown, (std::vector<Shown>{{k_close, OverlayNames::FTUE_FirstRace_RewindMechanic},
                                           {k_close, OverlayNames::FTUE_FirstRace_RewindMechanic}}));
    EXPECT_TRUE(FTUEManager::HasUserStartedFTUEFlow(FTUEFlowNames::RewindMechanic));
    EXPECT_FALSE(FTUEManager::HasUserCompletedFTUEFlow(FTUEFlowNames::RewindMechanic));
    // Cancelling leaves no completed key at all, rather than one that holds false.
    EXPECT_FALSE(KelvoPlayerPrefs::HasKey("FTUEFlow_Completed_RewindMechanic"));
}

// With no overlay active, both calls log a message, send no event and leave the step index at 0.
TEST_F(FTUEManagerTest, ClosingOrCancellingWithNothingShownOnlyWarns) {
    Tutorial().CloseCurrentFTUEOverlay();
    Tutorial().CancelCurrentFTUEFlow();
    EXPECT_TRUE(m_shown.empty());
    EXPECT_EQ(Tutorial().CurrentFlowStepIndex(), 0);
    EXPECT_TRUE(m_log.Take("CloseCurrentFTUEOverlay() m_currentActiveFTUEOverlay is NONE"));
    EXPECT_TRUE(m_log.Take("CancelCurrentFTUEFlow() m_currentActiveFTUEOverlay is NONE"));
}

TEST_F(FTUEManagerTest, AFlowThePlayerNeedNotFinishIsCompletedOnStart) {
    Tutorial().StartFTUEFlow(FTUEFlowNames::LeaderboardExplanation);
    EXPECT_TRUE(FTUEManager::HasUserCompletedFTUEFlow(FTUEFlowNames::LeaderboardExplanation));
    // Its overlay has been requested, yet the flow isn't active, so it doesn't hold the manager as
    // a flow that must be finished does.
    EXPECT_FALSE(Tutorial().IsFTUEFlowCurrentlyActive(FTUEFlowNames::LeaderboardExplanation));
    EXPECT_EQ(m_shown.size(), 1u);
}

TEST_F(FTUEManagerTest, AnotherFlowCannotBeContinuedWhileOneRuns) {
    Tutorial().StartFTUEFlow(FTUEFlowNames::FirstRace);
    EXPECT_FALSE(Tutorial().ContinueFTUEFlowAtStepIndex(FTUEFlowNames::RewindMechanic, 0, false));
    EXPECT_EQ(Tutorial().CurrentFTUEFlow(), FTUEFlowNames::FirstRace);
    // The refusal comes before any progress is stored, so the rejected flow isn't marked as
    // started.
    EXPECT_FALSE(FTUEManager::HasUserStartedFTUEFlow(FTUEFlowNames::RewindMechanic));
}

// This flow has no entry in the fixture's JSON. The started mark is set all the same, but no
// overlay event follows.
TEST_F(FTUEManagerTest, AnUndefinedFlowIsStartedButShowsNothing) {
    Tutorial().StartFTUEFlow(FTUEFlowNames::DropzoneExplanation);
    EXPECT_TRUE(FTUEManager::HasUserStartedFTUEFlow(FTUEFlowNames::DropzoneExplanation));
    EXPECT_TRUE(m_shown.empty());
}

TEST_F(FTUEManagerTest, ASecondManagerRemovesItself) {
    FTUEManager& first = Tutorial();
    Spawn(R"({"FTUEManager": {}})");
    // Gives the extra manager frames in which to notice the first one and remove itself; the
    // instance must still be the first.
    Step(2);
    EXPECT_EQ(FTUEManager::Instance(), &first);
    EXPECT_TRUE(m_log.Take("Too many FTUEManager instances. Deleting extras"));
}

}  // namespace
