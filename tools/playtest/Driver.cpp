/*
 * Plays a race with the space key. DriveFor waits for the race screen, then has WaitUntil poll a
 * function that both tests for the end and works the throttle, asking the policy each time whether
 * the key should be down.
 */
#include "playtest/Driver.h"

#include "engine/host/Input.h"
#include "game/Game.h"
#include "playtest/Player.h"
#include "race/session/RaceManager.h"
#include "ui/screens/KelvoScreenManager.h"

void DriveToTheFinish(Player& a_player, ThrottlePolicy a_foot) {
    DriveFor(a_player, a_foot, std::nullopt);
}

void DriveFor(Player& a_player, ThrottlePolicy a_foot, std::optional<double> a_seconds) {
    const auto isOnTrack = [] {
        const KelvoScreenManager* screens = KelvoScreenManager::Instance();
        return screens && screens->IsScreenOpen(ScreenNames::RaceScreen);
    };
    a_player.WaitUntil(isOnTrack, "the race screen");

    const RaceManager& race = Game::Current().GetRaceManager();
    // A drive that an earlier one left with the key down carries on from there.
    bool isHeld = Input::Current().IsHeld(Key::Space);
    bool isUnderWay = race.CurrentState() == RaceState::Racing;
    double secondsLeft = a_seconds.value_or(0.0);
    bool isFinished = false;
    const auto driveOneFrame = [&] {
        const RaceCar& car = *race.PlayerCar();
        // Once set, this stays set, so that an Idle state before the start is not mistaken for the
        // end of the race.
        isUnderWay = isUnderWay || race.CurrentState() == RaceState::Racing;
        isFinished = car.IsFinished() || (isUnderWay && race.CurrentState() == RaceState::Idle);
        if (isFinished || (a_seconds && secondsLeft <= 0.0)) return true;
        // Each call counts as one frame. The limit is tested first, so a drive of 0 seconds ends
        // without touching the key.
        secondsLeft -= Player::k_frameSeconds;
        const float risk = isUnderWay ? car.GetSpinOutRiskScore() : 0.0f;
        const bool wanted = a_foot.Update(risk, Player::k_frameSeconds);
        // Posts only changes; a key already in the wanted state gets no further event.
        if (std::exchange(isHeld, wanted) != wanted) a_player.GetHost().Post(KeyInput{Key::Space, wanted});
        return false;
    };
    a_player.WaitUntil(driveOneFrame, "the finish");
    // When only the time has run out, the key stays as it is for the next drive to take over.
    if (isFinished || !a_seconds) a_player.Send(KeyInput{Key::Space, false});
}
