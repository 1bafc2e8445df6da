/*
 * Drives into trouble, rewinds and checks the clock, the offers, the pips and the state in which
 * the car goes on. The fixture notes each change in whether a rewind is offered, so {true, false}
 * reads as offered once and then withdrawn. A rewind ends in a countdown, after which the race is
 * driven on as usual.
 */
#include <algorithm>

#include "race/RaceTest.h"

class Rewinding : public RaceTest {
protected:
    Rewinding() {
        m_race.OnRewindAvailabilityStateChange.Add([this](bool a_offered) { m_offers.push_back(a_offered); });
    }

    std::vector<bool> m_offers;
};

TEST_F(Rewinding, UndoesASpinOutAgainstNobodyAGhostAndADriver) {
    // The first race leaves the ghost for the second.
    const std::function<void()> starts[] = {
        [this] { BeginAlone(); },
        [this] {
            m_race.StartRace(k_track, GhostReplayData::GetTrackGhostData(k_track, 1), Report());
            Begin();
            EXPECT_EQ(m_race.CurrentOpponentType(), RaceManager::OpponentType::Ghost);
        },
        [this] { BeginAgainst("Kestrel"); }};
    for (const auto& start : starts) {
        // Cleared for each race, since the checks below count the offers and results of one race.
        m_offers.clear();
        m_results.clear();
        start();
        ASSERT_TRUE(SpinOut());
        const float spunAt = Car().RaceTimer();
        RunFor(1.0);
        EXPECT_EQ(m_offers, std::vector{true});
        ASSERT_TRUE(Rewind());
        EXPECT_GT(Car().RaceTimer(), 0.0f);
        // The rewind must stop clearly before the spin-out, by more than 0.24 s, and the check
        // above it rules out a return to the start.
        EXPECT_LT(Car().RaceTimer(), spunAt - 0.24f);
        EXPECT_EQ(m_race.NumRewindTimePips(), 2);
        EXPECT_EQ(m_race.RewindNumTimesUsed(), 1.0f);
        // A driver is wound back in step with the player and matches exactly. A ghost need only be
        // within 0.05 s.
        if (m_race.AICar())
            EXPECT_EQ(m_race.AICar()->RaceTimer(), Car().RaceTimer());
        else if (m_race.Ghost())
            EXPECT_NEAR(m_race.Ghost()->RaceTimer(), Car().RaceTimer(), 0.05f);

        ASSERT_TRUE(DriveTo(RaceState::RaceOver));
        ASSERT_EQ(m_results.size(), 1u);
        EXPECT_EQ(m_results[0].PlayerCarTime, Car().RaceTimer());
        EXPECT_TRUE(std::ranges::is_sorted(Car().GhostCarReplayData().Times())) << "the undone stretch is dropped";
    }
}

TEST_F(Rewinding, AnOfferLapsesAfterFiveSeconds) {
    BeginAlone();
    ASSERT_TRUE(SpinOut());
    // Off the throttle, so that no further spin-out brings a new offer while the first runs out.
    m_race.SetThrottleInput(false);
    RunFor(4.9);
    EXPECT_EQ(m_offers, std::vector{true});
    // The two waits make 5.1 s, just past the limit.
    RunFor(0.2);
    EXPECT_EQ(m_offers, (std::vector{true, false}));
}

TEST_F(Rewinding, SpendsAnEventsPipsAndEndsAtOnceWithoutOne) {
    m_game->event = {.rewindPipsRemaining = 1};
    BeginAgainst("Pipit");
    ASSERT_TRUE(SpinOut() && Rewind());
    EXPECT_EQ(m_game->event->rewindPipsRemaining, 0);

    ASSERT_TRUE(SpinOut());
    // The list has not grown: with no pip left, the second spin-out brings no offer.
    EXPECT_EQ(m_offers, (std::vector{true, false}));
    const float spunAt = Car().RaceTimer();
    // The rewind is still accepted and leads to a countdown, but the clock stays where it was and
    // no pip goes below zero.
    ASSERT_TRUE(Rewind());
    EXPECT_EQ(Car().RaceTimer(), spunAt);
    EXPECT_EQ(m_game->event->rewindPipsRemaining, 0);
}

TEST_F(Rewinding, EndsAtTheStartLine) {
    BeginAlone();
    // Nobody has spun out, so there is no moment to stop at and the rewind runs back to 0.
    ASSERT_TRUE(DriveUntil([this] { return Car().RaceTimer() > 1.0f; }) && Rewind());
    EXPECT_EQ(Car().RaceTimer(), 0.0f);
    EXPECT_TRUE(DriveTo(RaceState::RaceOver));
}

TEST_F(Rewinding, AFinishedOpponentKeepsItsTimeUntilItIsBackBeforeTheLine) {
    BeginAgainst("Peregrine");
    // Long enough for the opponent to finish while the player is not being driven.
    RunFor(25.0);
    const RaceCar& opponent = *m_race.AICar();
    const float time = opponent.RaceTimer();
    // The player spins out after the opponent's finish, and the short rewind stops later than that
    // finish, so the result stands.
    ASSERT_TRUE(opponent.IsFinished() && SpinOut() && Rewind());
    EXPECT_TRUE(opponent.IsFinished());
    EXPECT_EQ(opponent.RaceTimer(), time);

    // A rewind follows the countdown here, so the race must be running again first. This one goes
    // back to the start and takes the opponent's finish with it.
    ASSERT_TRUE(DriveTo(RaceState::Racing) && Rewind());  // with no spin-out to stop at
    EXPECT_FALSE(opponent.IsFinished());
    EXPECT_EQ(opponent.RaceTimer(), 0.0f);
}

TEST_F(Rewinding, AnOfferEndsAtTheFinishSoThatNoRewindUndoesIt) {
    WriteAsset("tracks/Short.json", R"({"RaceTrack": {"m_trackArtScene": "Bare", "m_trackWidth": 5,
        "m_trackSegments": [{"m_length": 60}, {"m_type": "Corner", "m_radius": 5, "m_angle": 120},
                            {"m_length": 12}, {"m_length": 80}]}})");
    // One number sets both top speed and power. With 100 for the player and 0 for the opponent,
    // the player finishes first even after spinning out.
    const auto car = [](int a_stat) {
        return Format(R"({{"RaceCar": {{"m_driftPivot": "Body Pivot", "m_topSpeedStat": {0}, "m_powerStat": {0}}},
            "children": [{{"name": "Body Pivot", "MeshRenderer": {{"m_mesh": "Cube", "m_material": "materials/CarPaint"}}}}]}})",
                      a_stat);
    };
    WriteAsset("cars/Peregrine.json", car(100));
    WriteAsset("cars/Pipit.json", car(0));
    m_game->car = "Peregrine";
    int finishes = 0;
    m_race.OnPlayerFinishedRace.Add([&finishes] { ++finishes; });
    m_race.StartRace("tracks/Short", Guid("Pipit"), RacerData{.m_drivingStyle = DrivingStyle::Conservative}, Report());
    Begin();
    ASSERT_TRUE(SpinOut());
    ASSERT_TRUE(DriveUntil([this] { return Car().IsFinished(); }));
    ASSERT_TRUE(Is(RaceState::Racing)) << "the opponent is still on its way";
    // The corner is followed by only 12 m before the line, so the car crosses it soon after the
    // spin-out, and the finish withdraws the offer.
    EXPECT_EQ(m_offers, (std::vector{true, false}));
    // Asked for after the finish, this must do nothing. Were it obeyed, the player would cross the
    // line again and be counted twice.
    m_race.SetRewindTimeState(true);
    ASSERT_TRUE(DriveTo(RaceState::RaceOver));
    EXPECT_EQ(finishes, 1);
}

TEST_F(Rewinding, APauseDuringARewindGoesOnWithItAndCountsDownOnlyAtItsEnd) {
    BeginAlone();
    ASSERT_TRUE(SpinOut());
    RunFor(1.0);
    m_race.SetRewindTimeState(true);
    // Short enough to leave the rewind under way when the pause comes.
    RunFor(0.1);
    const float pausedAt = Car().RaceTimer();
    EXPECT_TRUE(m_race.TogglePauseRace());
    RunFor(1.0);
    EXPECT_EQ(Car().RaceTimer(), pausedAt);
    EXPECT_FALSE(m_race.TogglePauseRace());
    // Resuming goes straight back to the rewind. A countdown here would cut it short, and the
    // clock would not fall below pausedAt.
    EXPECT_TRUE(Is(RaceState::Racing));
    EXPECT_TRUE(m_race.IsRewindingTime());
    ASSERT_TRUE(DriveTo(RaceState::Countdown));
    EXPECT_LT(Car().RaceTimer(), pausedAt);
    ASSERT_TRUE(DriveTo(RaceState::Racing));
    EXPECT_FALSE(m_race.IsRewindingTime());
}

TEST_F(Rewinding, TheRewoundCarMovesAsItDidThenAndNotAsItSpun) {
    BeginAlone();
    ASSERT_TRUE(SpinOut());
    // Lets the spin develop, so that its motion differs plainly from the motion before it.
    RunFor(0.5);
    ASSERT_TRUE(Rewind());
    const CarStateData& state = Car().CurrentCarState();
    EXPECT_GT(state.speed, 5.0f);
    // The velocity must point where the nose points, at the car's speed. A car still carrying its
    // spin would be sliding sideways.
    EXPECT_LT(glm::distance(state.velocity, state.physicsRotation * k_forward * state.speed), 0.01f);
    EXPECT_FALSE(state.isBraking);
}
