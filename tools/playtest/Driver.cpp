#include "playtest/Driver.h"

#include "game/Game.h"
#include "playtest/Player.h"
#include "race/session/RaceManager.h"
#include "ui/screens/KelvoScreenManager.h"

void DriveToTheFinish(Player& a_player, ThrottlePolicy a_foot) {
    const auto isOnTrack = [] {
        const KelvoScreenManager* screens = KelvoScreenManager::Instance();
        return screens && screens->IsScreenOpen(ScreenNames::RaceScreen);
    };
    a_player.WaitUntil(isOnTrack, "the race screen");

    const RaceManager& race = Game::Current().GetRaceManager();
    bool isHeld = false;
    bool isUnderWay = false;
    const auto driveOneFrame = [&] {
        const RaceCar& car = *race.PlayerCar();
        isUnderWay = isUnderWay || race.CurrentState() == RaceState::Racing;
        if (car.IsFinished() || (isUnderWay && race.CurrentState() == RaceState::Idle)) return true;
        const float risk = isUnderWay ? car.GetSpinOutRiskScore() : 0.0f;
        const bool wanted = a_foot.Update(risk, Player::k_frameSeconds);
        if (std::exchange(isHeld, wanted) != wanted) a_player.GetHost().Post(KeyInput{Key::Space, wanted});
        return false;
    };
    a_player.WaitUntil(driveOneFrame, "the finish");
    a_player.Send(KeyInput{Key::Space, false});
}
