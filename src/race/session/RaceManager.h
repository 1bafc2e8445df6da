#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/scene/Template.h"
#include "foundation/assets/AssetLoader.h"
#include "race/car/RaceCar.h"
#include "race/drivers/RaceEventEntry.h"
#include "race/drivers/RacerData.h"
#include "race/ghost/GhostCar.h"
#include "race/host/IRaceCameras.h"
#include "race/host/RaceHost.h"
#include "race/session/RaceState.h"
#include "race/track/RaceTrack.h"
#include "race/track/RaceTrackList.h"

class Material;
class RacingLineArrow;
struct WheelEffectOriginals;

/// Runs one race at a time: loads its track, makes its cars, steps them, rewinds them and reports the result.
/// Its object stands at the origin, and the track and the cars are its children.
class RaceManager final : public Component {
public:
    using RaceState = ::RaceState;
    NESTED_ENUM(PlayerType, Human, AI);
    NESTED_ENUM(OpponentType, AI, Ghost, None);

    struct RaceResultData {
        RaceResultData(float a_playerCarTime, float a_opponentCarTime)
            : PlayerCarTime(a_playerCarTime),
              OpponentCarTime(a_opponentCarTime),
              PlayerWon(a_playerCarTime <= a_opponentCarTime) {}

        float PlayerCarTime;
        float OpponentCarTime;  ///< 0 against a ghost or nobody
        bool PlayerWon;
    };
    using ResultCallback = Callback<const RaceResultData&>;

    static void Describe(Fields<RaceManager>& a_fields);

    // Each of these loads the track, which opens the stage's introduction; the race waits for ResetRaceAndPlay.
    // A null entry or ghost means no opponent.
    void StartRace(TrackReference a_track, ResultCallback a_onFinished);
    void StartRace(TrackReference a_track, const RaceEventEntry* a_opponent, ResultCallback a_onFinished);
    void StartRace(TrackReference a_track, std::shared_ptr<GhostReplayData> a_ghost, ResultCallback a_onFinished);
    void StartRace(TrackReference a_track, std::shared_ptr<GhostReplayData> a_ghost, GUID a_car,
                   ResultCallback a_onFinished);
    void StartRace(TrackReference a_track, GUID a_car, RacerData a_driver, ResultCallback a_onFinished);
    /// Keeps the opponent that was last chosen.
    void SetupNewRace(TrackReference a_track, ResultCallback a_onFinished);
    /// On a track that is in the scene already.
    void StartRaceImmediate(RaceTrack& a_track, ResultCallback a_onFinished, PlayerType a_playerType,
                            DrivingStyle a_playerStyle, OpponentType a_opponentType, RacerData a_opponent);

    /// Places everything and starts the countdown, which is longer the first time.
    void ResetRaceAndPlay(bool a_firstPlay);
    void ResetRace() { ResetRaceAndPlay(false); }
    /// For a computer driver, or with null for the player.
    CarStatUpgradesData CreateCarStatUpgradesData(const RacerData* a_driver) const;
    void SetRacingLineArrows();

    /// Outside the countdown and the race it counts only when forced.
    void SetThrottleInput(bool a_state, bool a_force = false);
    void SetRewindTimeState(bool a_rewinding);
    void ForceSetState(RaceState a_state) { SetState(a_state); }
    /// True when the race is now paused.
    bool TogglePauseRace(bool a_forcePause = false);
    void ForceBackToRaceState(RaceState a_state);
    void PauseRace();

    RaceState CurrentState() const { return m_currentState; }
    RaceState PreviousState() const { return m_previousState; }
    float CountdownTimer() const { return m_countdownTimer; }
    RaceTrack* CurrentTrack() const { return m_currentRaceTrack.Get(); }
    /// Empty when the track was not loaded by address.
    const TrackReference& CurrentTrackRef() const { return m_currentRaceTrackRef; }
    RaceCar* PlayerCar() const { return m_playerCar.Get(); }
    RaceCar* AICar() const { return m_AICar.Get(); }
    GhostCar* Ghost() const { return m_ghost.Get(); }
    OpponentType CurrentOpponentType() const { return m_currentOpponentType; }
    bool HasOpponentFinishedRace() const;
    /// Whether the race that was last set up gives its result to this callback.
    bool ReportsTo(const ResultCallback& a_callback) const { return m_onRaceFinishedEvent == a_callback; }
    IRaceCameras* RaceCameras() const { return m_raceCameras.Get(); }
    const Asset<Material>& TireMarkMaterial() const { return m_tireMarkMaterial; }
    /// Read with the first track, not as the first race starts.
    const WheelEffectOriginals& WheelOriginals();
    bool CurrentlyHasRacingLinePowerup() const { return m_showRacingLine; }

    bool IsRewindingTime() const { return m_isRewindingTime; }
    int NumRewindTimePips() const { return m_numRewindTimePips; }
    static int MaximumRewindPips() { return 3; }
    float RewindNumTimesUsed() const { return static_cast<float>(m_rewindNumTimesUsed); }

    /// The last finish less the best time before it; infinite when there was none.
    float PersonalBestTimeSplit() const { return m_pbTimeSplit; }
    static constexpr float k_noBestTime = -1.0f;
    /// Both are k_noBestTime when there is none. The current one is read as the race starts, and a new best replaces
    /// it.
    float GetCurrentTrackBestTime() const { return m_bestTime; }
    /// The time that the stored ghost was kept for, so that the two cannot disagree.
    static float GetBestTrackTime(const TrackReference& a_track, int a_laps);
    /// Stores the ghost and, within its file, its time.
    static void RecordBestTrackTimeData(const TrackReference& a_track, int a_laps, float a_time,
                                        const GhostReplayData& a_recording);

    // Kept in the settings.
    static int CurrentRaceCameraIndex();
    void SetCameraIndex(int a_index);
    static bool ShowGhostCar();
    void SetShowGhostCar(bool a_show);
    static bool ShowRacingLineDebug();
    static void SetShowRacingLineState(bool a_show);

    /// At the end of every reset into the countdown.
    Multicast<> OnRaceStartEvent;
    Multicast<RaceState> OnRaceStateChange;
    Multicast<bool> OnRewindStateChanged;
    Multicast<> OnPlayerFinishedRace;
    /// At a spin-out, with whether a pip is left; with false when the offer lapses.
    Multicast<bool> OnRewindAvailabilityStateChange;

private:
    static constexpr float k_noSpinOut = -1.0f;

    /// After the cars have placed themselves, so that the opponent fades by this frame's distance.
    int ExecutionOrder() const override { return 1; }
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    // RaceManager.cpp
    void SetState(RaceState a_state);
    void TickCountdown(float a_deltaTime);
    void TickRacing();
    void AdvanceCars(float a_deltaTime);
    void AimCameras();
    void OnPlayerCarFinished();
    void RecordPersonalBest();
    RaceCarBase* Opponent() const;
    RaceCar* ActiveAICar() const;
    /// The event's progress, if this race is one of its stages.
    std::optional<RaceHost::EventProgress> StageProgress() const;

    // RaceManagerSetup.cpp
    void ResetManager();
    void OnTrackLoaded();
    void MakeReadyWhatRacesKeep();
    void SetupPlayerCar();
    void SetupOpponent();
    void SetupAIOpponent(const std::optional<RaceHost::CarRecord>& a_record);
    void SetupGhost(const std::optional<RaceHost::CarRecord>& a_record);
    RaceCar& MakeCar(const RaceHost::CarRecord& a_record);
    void PlaceCars();
    void ShowArrows(bool a_show);
    static bool ShowsRacingLine(const std::optional<RaceHost::EventProgress>& a_progress);
    /// As many arrows as the track has room for, made or destroyed, and not yet laid out.
    void MakeRacingLineArrows();

    // RaceManagerRewind.cpp
    void SetRewindTime();
    void OnPlayerCarSpunOut();
    void LapseRewindOffer();
    void WithdrawRewindOffer();
    void RewindRaceTime(float a_deltaTime);

    Handle<IRaceCameras> m_raceCameras;
    Handle<SceneObject> m_raceLineArrowsContainer;
    Asset<Template> m_raceLineArrowPrefab;
    float m_distanceBetweenRaceLineArrows = 2.0f;
    float m_countdownDuration = 3.0f;
    int m_numberOfLaps = 1;                       ///< only names the best time
    int m_defaultNumRewindPips = 3;               ///< outside events
    float m_rewindSafetyBufferDuration = 0.25f;   ///< a rewind ends once the car has been safe for this long
    float m_rewindDecisionWindowDuration = 5.0f;  ///< race time for which an offer stands
    Asset<Material> m_ghostCarMaterial;
    float m_ghostFadeDistanceMin = 3.0f;
    float m_ghostFadeDistanceMax = 8.0f;
    Asset<Material> m_tireMarkMaterial;
    std::shared_ptr<const WheelEffectOriginals> m_wheelOriginals;

    // The cars stay between races, for as long as their models do.
    Handle<RaceCar> m_playerCar;
    Handle<RaceCar> m_AICar;
    Handle<GhostCar> m_ghost;
    GUID m_playerCarModel;
    GUID m_aiCarModel;
    GUID m_ghostCarModel;
    std::vector<Handle<RacingLineArrow>> m_raceLineArrows;

    Handle<RaceTrack> m_currentRaceTrack;
    TrackReference m_currentRaceTrackRef;
    AssetLoader::LoadHandle<Template> m_trackAssetLoadHandle;
    PlayerType m_currentPlayerType = PlayerType::Human;
    DrivingStyle m_playerAIdrivingStyle{};
    OpponentType m_currentOpponentType = OpponentType::None;
    GUID m_opponentCarGUID;
    RacerData m_opponentData;
    std::shared_ptr<GhostReplayData> m_trackGhostData;
    ResultCallback m_onRaceFinishedEvent;
    Callback<> m_onPlayerCarFinished{this, &RaceManager::OnPlayerCarFinished};

    RaceState m_currentState = RaceState::Idle;
    RaceState m_previousState = RaceState::Idle;
    float m_countdownTimer = 0.0f;
    bool m_throttleState = false;
    bool m_hasGhostCar = false;
    bool m_showRacingLine = false;
    bool m_resultReported = false;
    float m_pbTimeSplit = 0.0f;
    float m_bestTime = k_noBestTime;  ///< seconds, on the current track

    bool m_isRewindingTime = false;
    int m_numRewindTimePips = 0;
    int m_rewindNumTimesUsed = 0;
    float m_lastPlayerSpinOutTime = k_noSpinOut;
    float m_rewindSafetyTimer = 0.0f;
};
