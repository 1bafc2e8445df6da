#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Template.h"
#include "race/host/RaceHost.h"
#include "race/road/TrackSurfaceMaterials.h"
#include "race/session/RaceManager.h"
#include "race/sim/ThrottlePolicy.h"
#include "support/EngineTest.h"

/// A game with no career and no screens.
class PracticeHost final : public RaceHost {
public:
    std::string car = "Pipit";
    Asset<Template> materials = Assets::Require<Template>("race/TrackSurfaceMaterials");

    Asset<const BaseCarConfigData> CarConfigData() const override {
        return Assets::Require<const BaseCarConfigData>("catalogues/CarConfig");
    }
    Asset<const AIData> GetAIData() const override { return Assets::Require<const AIData>("catalogues/AIEasy"); }
    const TrackSurfaceMaterials& GetTrackSurfaceMaterials() const override {
        return *materials->Root().GetComponent<TrackSurfaceMaterials>();
    }
    CarRecord PlayerCar() const override {
        std::array<std::uint8_t, 16> bytes{};
        std::ranges::copy(car, bytes.begin());
        return {car, GUID(bytes), Assets::Require<Template>("cars/" + car)};
    }
    std::optional<CarRecord> FindCar(const GUID&) const override { return PlayerCar(); }
    GUID GetCarGuidByName(std::string_view) const override { return {}; }
    int GetTotalStatDeltaAtLevel(UpgradeType, int) const override { return 0; }
    int GetTotalStatDeltaAtCurrentLevel(const RaceCar&, UpgradeType) const override { return 0; }
    int RaceDifficulty() const override { return 1; }
    float GetBoostFactor(BoostType) const override { return 1.0f; }
    std::optional<EventProgress> GetEventProgress() const override { return std::nullopt; }
    void SaveRewindPips(int) override {}
    void CountStageStart() override {}
    void OpenStageIntroPopup(RaceTrack&) override {}
    void OpenRaceScreen() override {}
};

/// A race with the game's own sound and cameras.
class StagedRace : public EngineTest {
protected:
    explicit StagedRace(const HeadlessHost::Options& a_options = {}) : EngineTest(a_options) {
        World::Current().Install<RaceHost>(m_raceHost);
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
