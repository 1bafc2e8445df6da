/*
 * Takes a five-stage career event through the real managers and checks its standings,
 * eliminations, prizes, boosts, stored bests and save file. A test enters an event and then moves
 * it on, either by driving a stage and simulating the other drivers or by handing ready-made times
 * to PlayStages. Both ways change the record behind Record(), and the tests read the outcome from
 * there. The event's data has to be written before EnterEvent, so the fixture writes a default
 * event first and some tests write their own over it.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "game/career/CareerTest.h"
#include "game/career/CurrencyManager.h"
#include "race/session/TrackSimulation.h"
#include "race/sim/ThrottlePolicy.h"
#include "support/ReadBack.h"

using testing::ElementsAre;

namespace {

class RaceEvent : public CareerTest {
protected:
    RaceEvent() { WriteEvent(); }

    static RaceManager& Race() { return TheGame().GetRaceManager(); }

    // Joins the opponent, the track order and the leaderboard order into one string, so a single
    // comparison notices a change in any of the three.
    static std::string Layout() {
        std::string layout = Record().CurrentOpponentName();
        for (const int track : Record().RaceTrackOrder) layout += ToText(track);
        for (const auto& driver : Record().RaceEventLeaderboardList) layout += driver->name;
        return layout;
    }

    void StartLoadedRace() {
        Step(8);
        Race().ResetRaceAndPlay(true);
    }

    /// Drives carefully until the prize is paid, then has the other drivers simulated and the stage recorded.
    void DriveStage() {
        StartLoadedRace();
        const float coins = Record().TotalCoinsAwarded();
        auto foot = ThrottlePolicy::Careful();
        // The coin total from before the loop serves as the finish signal, because it moves when
        // the prize is paid. The limit of 6000 steps ends the loop for a car that never gets
        // there.
        for (int i = 0; i < 6000 && Record().TotalCoinsAwarded() == coins; ++i) {
            Race().SetThrottleInput(foot.Update(Race().PlayerCar()->GetSpinOutRiskScore(), Time::k_fixedDelta));
            Step(1, Time::k_fixedDelta);
        }
        TheGame().GetTrackSimulation().StartSimulateRace(Race().CurrentTrack(), Record().RaceEventLeaderboardList,
                                                         Record().CurrentOpponent(), Career().RaceDifficulty());
        // A fatal assertion leaves only this helper. RaceFinished is then skipped, and the caller
        // notices through its own check of the stage count.
        ASSERT_TRUE(StepUntil([] { return !TrackSimulation::SimInProgress(); }));
        Record().RaceFinished(Race().PlayerCar()->RaceTimer(), Race().AICar()->RaceTimer());
    }
};

TEST_F(RaceEvent, RunsFromStartToEndWithRealRaces) {
    EnterEvent();
    for (int stage = 1; stage <= 5; ++stage) {
        Record().AddEventBoost({BoostType::Acceleration, 10});
        DriveStage();
        ASSERT_EQ(Record().NumStagesCompleted, stage);
        EXPECT_EQ(Record().CurrentPenaltyTime(), 0.0f);
        // Both sides must agree for each driver: whoever is still in the event has a time above 15
        // seconds, and whoever is out has not.
        for (const auto& result : Record().RaceResultsList)
            EXPECT_EQ(result->lastRaceTime > 15.0f, !result->isEliminated);
        Career().NextRaceInEvent();
    }
    // Five stages with a boost of 10 each add up to 50 percent, hence the factor 1.5 on the plain
    // stat.
    EXPECT_FLOAT_EQ(Race().PlayerCar()->PowerStatRace(), 1.5f * static_cast<float>(Race().PlayerCar()->PowerStat()));
    EXPECT_GE(Record().NumDriversEliminatedTotal(), 2);
    EXPECT_THAT(TheGame().GetCurrencyManager().Coins(), testing::AllOf(testing::Ge(500), testing::Le(703)));
    // A prize credited twice, or awarded but not credited, would break this equality.
    EXPECT_EQ(TheGame().GetCurrencyManager().Coins(), Record().TotalCoinsAwarded());

    Career().EndRaceEvent();
    // Ending the event stores the final place as the best finish and removes the save file, so
    // nothing is left to continue from.
    EXPECT_EQ(RaceEventManager::GetBestFinishInEvent(FirstEvent()), Record().CurrentPlayerEventPosition());
    EXPECT_FALSE(Files::Exists(DataFile("raceEventSaveData.dat")));
}

TEST_F(RaceEvent, LayoutShufflesWithinGroupsAndChangesOnlyWithTheCompletedCount) {
    EnterEvent();
    // The last three stages draw from tracks 2, 3 and 4 in any order, while the difficulties keep
    // their fixed order. Shuffling therefore stays inside a difficulty group.
    EXPECT_THAT(std::span(Record().RaceTrackOrder).last(3), testing::UnorderedElementsAre(2, 3, 4));
    EXPECT_THAT(Record().AIDifficulties, ElementsAre(1, 1, 4, 4, 4));
    const std::string first = Layout();

    // Two of five stages leave the run unfinished. The completed count does not move, so starting
    // again must give the same layout.
    PlayStages(2, 10.0f);
    Career().StartRaceEvent(&FirstEvent());
    EXPECT_EQ(Layout(), first);
    EXPECT_EQ(Career().GetBestStageInCurrentEvent(), 0) << "an abandoned run leaves no bests";

    // A full run of five stages raises the count, and with it the layout changes.
    PlayStages(5, 10.0f);
    Career().StartRaceEvent(&FirstEvent());
    const std::string second = Layout();
    EXPECT_NE(second, first);
    EnterEvent();
    EXPECT_EQ(Layout(), second) << "the count is read back before anything reports it";
}

TEST_F(RaceEvent, FillsTheLeaderboardAsTheEventSays) {
    // The board shrinks only when a list of one opponent meets filling switched off: Puffin and
    // the player make 2. With filling left on, the same list still ends at 12.
    const std::pair<const char*, int> cases[] = {
        {R"("m_fillOtherOpponentSlots": false)", 12},
        {R"("m_opponents": [{"m_carName": "Puffin"}])", 12},
        {R"("m_opponents": [{"m_carName": "Puffin"}], "m_fillOtherOpponentSlots": false)", 2}};
    for (const auto& [members, count] : cases) {
        Restart();
        WriteEvent(members);
        EnterEvent();
        EXPECT_EQ(std::ssize(Record().RaceEventLeaderboardList), count) << members;
        EXPECT_EQ(Record().RaceEventLeaderboardList.back()->name, "YOU");
        EXPECT_FALSE(Record().CurrentOpponent()->isPlayer);
    }
}

TEST_F(RaceEvent, RestartsCostTimeInTheStandingsButNotInTheResults) {
    EnterEvent();
    for (int i = 0; i < 3; ++i) Record().StartRaceStage();
    PlayStages(1, 44.5f);
    // Three starts before the stage cost 10 seconds: 44.5 + 10 = 54.5. That total puts the player
    // sixth in the standings, while the stage result below still lists the player first.
    EXPECT_EQ(Record().Player()->totalTime, 54.5f);
    EXPECT_EQ(Record().CurrentPlayerEventPosition(), 6);
    // The opponent is the driver one place ahead, here fifth. Once the player leads there is
    // nobody ahead, and the second driver takes that role, as the end of this test shows.
    EXPECT_EQ(Record().CurrentOpponent()->position, 5);
    EXPECT_TRUE(Record().RaceResultsList[0]->isPlayer);
    EXPECT_EQ(Record().RaceResultsList[2]->splitTime, 6.5f);

    PlayStages(1, 10.0f);
    // No start was counted for this stage, so the total grows by the bare time: 54.5 + 10 = 64.5.
    EXPECT_EQ(Record().Player()->totalTime, 64.5f) << "a stage with no counted start earns no time";
    // Up from sixth to first is a change of 5.
    EXPECT_EQ(Record().PlayersLastLeaderboardPosChange(), 5);
    EXPECT_EQ(Record().CurrentOpponent()->position, 2);
}

TEST_F(RaceEvent, TwoChecksInTheDropZoneEliminateAndTheEliminatedStayLast) {
    constexpr float k_slow = 10.0f;  // live totals pass the elimination total
    EnterEvent();
    // Bound by reference, so each index reads the order after the latest stage. It names a place
    // on the board, not a fixed driver.
    const RaceEventEntries& drivers = Record().RaceEventLeaderboardList;
    PlayStages(2, 10.0f, k_slow);
    // The second stage marks the last two places but eliminates nobody yet. That takes another
    // stage in the zone.
    EXPECT_TRUE(drivers[10]->inDropZone && !drivers[9]->inDropZone && !drivers[11]->isEliminated);

    PlayStages(1, 10.0f, k_slow);
    EXPECT_EQ(Record().NumDriversEliminatedLastRound(), 2);
    EXPECT_EQ(drivers[11]->totalTime, 1200.0f);

    PlayStages(1, 10.0f, k_slow);
    // Eliminated drivers hold a fixed total of 1200, which slow live drivers exceed. Ordering by
    // total time alone would lift them off the last two places.
    EXPECT_TRUE(drivers[10]->isEliminated && drivers[11]->isEliminated);
    EXPECT_TRUE(drivers[8]->inDropZone && !drivers[7]->inDropZone);
    EXPECT_EQ(Record().RaceResultsList[1]->position, 0);
    EXPECT_EQ(Record().RaceResultsList[2]->position, 1);
}

TEST_F(RaceEvent, AnEliminatedPlayerKeepsOnlyTheStageReached) {
    WriteEvent(R"("m_opponentsCanBeEliminated": false)");
    // Without good stages the player enters the drop zone at stage 2 and is out at stage 3. After
    // three good ones the zone comes at stage 4 and the end at stage 5. These are the best stages
    // expected below.
    for (const int goodStages : {0, 3}) {
        EnterEvent();
        PlayStages(goodStages, 10.0f);
        while (RaceEventManager::IsRaceEventInProgress()) PlayStages(1, 900.0f);
        EXPECT_TRUE(Record().Player()->isEliminated);
        // The opponents are exempt through the event's data, so the one elimination is the
        // player's.
        EXPECT_EQ(Record().NumDriversEliminatedTotal(), 1);
        EXPECT_EQ(Career().GetBestStageInCurrentEvent(), goodStages == 0 ? 3 : 5);
        EXPECT_EQ(Career().GetBestFinishInCurrentEvent(), 0);
    }
}

TEST_F(RaceEvent, AWinIsKeptWithoutTheLastContinueAndAWorseRunLeavesIt) {
    EnterEvent();
    PlayStages(4, 10.0f);
    // Records the fifth stage without moving on from it. The win has to be stored at this point,
    // as the last check of the test relies on it.
    RecordStage(10.0f);
    // The bests from before this run still show no finish, although the win has just been
    // recorded.
    EXPECT_EQ(Career().GetBestsBeforeThisRun(FirstEvent()).finish, 0);

    EnterEvent();
    PlayStages(5, 52.5f);
    Career().EndRaceEvent();
    EXPECT_GT(Record().CurrentPlayerEventPosition(), 1);
    EXPECT_EQ(RaceEventManager::GetBestFinishInEvent(FirstEvent()), 1);
}

TEST_F(RaceEvent, PrizesComeFromTheWinnersOrTheLosersHalf) {
    EnterEvent();
    PlayStages(2, 10.0f);
    // The sets drop repeats and sort, so the checks below compare the distinct prizes. Forty draws
    // make it very unlikely that one of two evenly drawn prizes is missed.
    std::set<int> won;
    std::set<int> lost;
    for (int i = 0; i < 40; ++i) {
        won.insert(Career().GetCoinsRewardCurrentStage(true));
        lost.insert(Career().GetCoinsRewardCurrentStage(false));
    }
    EXPECT_THAT(won, ElementsAre(100, 101));
    EXPECT_THAT(lost, ElementsAre(100));
}

TEST_F(RaceEvent, BoostsAddUpAndNeverReachPractice) {
    EnterEvent();
    Record().SetRemainingRewindPips(0);
    for (const BoostData& boost : std::vector<BoostData>{{BoostType::Speed, 10},
                                                         {BoostType::Speed, 5},
                                                         {BoostType::Wipers, 20},
                                                         {BoostType::Rewind, 1},
                                                         {BoostType::RacingLine, 2}}) {
        Record().AddEventBoost(boost);
    }
    PlayStages(1, 10.0f);
    // Amounts of the same type add up: 10 + 5 = 15 percent, a factor of 1.15.
    EXPECT_FLOAT_EQ(Career().GetBoostFactor(BoostType::Speed), 1.15f);
    // The racing line is counted in stages, so the 2 added before the stage have become 1 after
    // it.
    for (const auto& [type, amount] : {std::pair{BoostType::Speed, 15},
                                       {BoostType::Wipers, 20},
                                       {BoostType::Rewind, 3},
                                       {BoostType::RacingLine, 1},
                                       {BoostType::Bumps, 0}}) {
        EXPECT_EQ(RaceEventManager::GetCurrentBoostAmount(type), amount) << EnumName(type);
    }

    Record().SetRemainingRewindPips(1);
    // A forfeit tells the career nothing.
    Race().StartRace("tracks/CloverRun", {});
    StartLoadedRace();
    EXPECT_TRUE(RaceEventManager::IsRaceEventInProgress());
    EXPECT_EQ(Race().PlayerCar()->TopSpeedStatRace(), Race().PlayerCar()->TopSpeedStat());
    // The event has just been left with 1 pip, yet practice starts with 3. The speed boost of 15
    // is likewise absent from the practice car's stat.
    EXPECT_EQ(Race().NumRewindTimePips(), 3);
}

TEST_F(RaceEvent, ContinuesFromItsFileUnlessTheEventIsUnknown) {
    EnterEvent();
    PlayStages(2, 53.5f);
    Record().AddEventBoost({BoostType::Handling, 10});
    Record().StartRaceStage();
    // A null event is refused with a log entry and leaves the running event alone, as the two
    // finished stages found again below confirm.
    Career().StartRaceEvent(nullptr);
    EXPECT_TRUE(m_log.Take("raceEventData is NULL!"));
    const std::string layout = Layout();
    const auto file = ReadBack(DataFile("raceEventSaveData.dat"));

    Enter();
    Career().ContinueRaceEvent();
    EXPECT_EQ(Career().RaceEventStageIndex(), 2);
    EXPECT_EQ(Layout(), layout);
    // Continuing must not alter the file: what was loaded is the same, byte for byte, as what was
    // saved.
    EXPECT_EQ(ReadBack(DataFile("raceEventSaveData.dat")), file);

    Enter();
    // The saved event is not found under the other difficulty, so continuing fails and no event is
    // in progress.
    TheGame().SetDifficulty(false);
    Career().ContinueRaceEvent();
    EXPECT_TRUE(m_log.Take("Loading Race Event Data File Failed!"));
    EXPECT_FALSE(RaceEventManager::IsRaceEventInProgress());
}

}  // namespace
