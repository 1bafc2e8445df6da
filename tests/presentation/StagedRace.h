#pragma once

#include <functional>
#include <memory>
#include <string>

#include "race/PracticeHost.h"
#include "race/session/RaceManager.h"
#include "race/sim/ThrottlePolicy.h"
#include "support/EngineTest.h"

/// A race with the game's own sound and cameras.
class StagedRace : public EngineTest {
protected:
    explicit StagedRace(const HeadlessHost::Options& a_options = {}) : EngineTest(a_options) {
        World::Current().Install<RaceHost>(m_raceHost);
        // The game's sound and cameras are running long before its first track loads.
        Step();
    }

    RaceCar& Car() const { return *m_manager.PlayerCar(); }

    /// Up to the first frame of the countdown.
    void StartRace(const std::string& a_track) {
        m_manager.StartRace("tracks/" + a_track, {});
        Step(4);
        m_manager.ResetRaceAndPlay(true);
        Step();
    }

    /// Drives on, through spin-outs, until the check after a frame holds. False when the race ends first.
    bool DriveUntil(const std::function<bool()>& a_done, ThrottlePolicy a_foot = ThrottlePolicy::Careful()) {
        while (!Car().IsFinished() && Car().RaceTimer() < 120.0f) {
            if (m_manager.CurrentState() == RaceState::Idle) m_manager.ForceBackToRaceState(RaceState::Racing);
            m_manager.SetThrottleInput(a_foot.Update(Car().GetSpinOutRiskScore(), k_frameSeconds));
            Step();
            if (a_done()) return true;
        }
        return false;
    }

    std::shared_ptr<PracticeHost> m_raceHost = std::make_shared<PracticeHost>();
    SceneObject& m_stage = Spawn(R"({"children": [
        {"template": "sound/AudioManager"}, {"name": "Cameras", "template": "cameras/RaceCameras"},
        {"template": "race/RaceManager", "RaceManager": {"m_raceCameras": "Cameras"}}]})");
    RaceManager& m_manager = *m_stage.GetComponentInChildren<RaceManager>();
};
