// The race's states, its tick and its result.

#include "race/session/RaceManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/host/SettingsStore.h"
#include "engine/render/shading/Material.h"
#include "engine/scene/Time.h"
#include "race/ghost/BestLaps.h"
#include "race/ghost/OpponentFade.h"
#include "race/host/RaceSound.h"
#include "race/road/FinishLineController.h"
#include "race/road/RacingLineArrow.h"

// Runs the race as a state machine on the fixed step. Idle stands still, Countdown runs down into
// Racing, and Racing becomes RaceOver once both sides have finished. A step first ticks the state,
// then moves or rewinds the cars and aims the cameras; the late update plays the ghost and fades
// the opponent. The player's finish arrives as a callback out of the car's physics, and the next
// racing tick at the earliest reports the result. Listeners may change the state or the track
// within a step, so both are read again after a tick.
REGISTER_TYPE(RaceManager);

namespace {

constexpr std::string_view k_cameraIndexKey = "RaceCameraIndex";
constexpr std::string_view k_showGhostKey = "ShowGhostCar";
constexpr std::string_view k_showRacingLineKey = "ShowRacingLineSim";
constexpr float k_pauseVolume = 0.5f;
// The UI group is left out, so that the pause and unpause clips themselves are not muted.
constexpr std::array k_pausedGroups{RaceSound::Group::CarEngine, RaceSound::Group::Race};

}  // namespace

void RaceManager::Describe(Fields<RaceManager>& a_fields) {
    a_fields.Base<Component>().FIELD(m_raceCameras).FIELD(m_countdownDuration).FIELD(m_numberOfLaps);
    a_fields.FIELD(m_raceLineArrowsContainer).FIELD(m_raceLineArrowPrefab).FIELD(m_distanceBetweenRaceLineArrows);
    a_fields.FIELD(m_defaultNumRewindPips).FIELD(m_rewindSafetyBufferDuration).FIELD(m_rewindDecisionWindowDuration);
    a_fields.FIELD(m_ghostCarMaterial).FIELD(m_ghostFadeDistanceMin).FIELD(m_ghostFadeDistanceMax);
    a_fields.FIELD(m_tireMarkMaterial).AfterRead([](const RaceManager& a_manager) {
        // The spacing divides the track's length in MakeRacingLineArrows, so zero must not get
        // through. Written as a negated comparison, the test also rejects NaN.
        if (!(a_manager.m_distanceBetweenRaceLineArrows > 0.0f))
            throw DataError("the arrows' spacing must be positive");
    });
}

void RaceManager::OnCreate() {
    SettingsStore::Current().SetInt(k_cameraIndexKey, static_cast<int>(IRaceCameras::CameraType::framing));
}

void RaceManager::OnStart() {
    SetState(RaceState::Idle);
}

void RaceManager::SetState(RaceState a_state) {
    m_previousState = std::exchange(m_currentState, a_state);
    if (a_state == RaceState::Racing) {
        Log::Info("GO!");
        if (RaceCar* opponent = ActiveAICar()) opponent->SetThrottle(true);
        // Racing is also entered after a pause or a rewind. Only a race timer at 0 marks a real
        // start, so OnRaceStart is not repeated in mid-race.
        if (m_playerCar && m_currentRaceTrack && m_playerCar->RaceTimer() == 0.0f) {
            m_playerCar->OnRaceStart(m_currentRaceTrack->DefaultSurface());
        }
    } else if (a_state == RaceState::Countdown) {
        m_countdownTimer = m_countdownDuration;
    } else if (a_state == RaceState::Idle && m_playerCar) {
        m_playerCar->SetThrottle(false);
    }
    OnRaceStateChange(a_state);
}

void RaceManager::SetThrottleInput(bool a_state, bool a_force) {
    if (a_force || m_currentState == RaceState::Countdown || m_currentState == RaceState::Racing) {
        m_throttleState = a_state;
    }
}

bool RaceManager::TogglePauseRace(bool a_forcePause) {
    // Only an unforced call resumes. A forced one on a race that is already Idle keeps it paused
    // and returns true.
    if (m_currentState == RaceState::Idle && !a_forcePause) {
        // A rewind goes on from where it was paused, and counts down when it ends.
        ForceBackToRaceState(m_isRewindingTime ? RaceState::Racing : RaceState::Countdown);
        return false;
    }
    RaceSound::Current().PlaySFX(RaceSound::Clip::Pause, RaceSound::Group::UI, k_pauseVolume);
    SetState(RaceState::Idle);
    for (const RaceSound::Group group : k_pausedGroups) RaceSound::Current().MuteSFXMixerGroup(group);
    return true;
}

void RaceManager::ForceBackToRaceState(RaceState a_state) {
    RaceSound::Current().PlaySFX(RaceSound::Clip::Unpause, RaceSound::Group::UI, k_pauseVolume);
    SetState(a_state);
    for (const RaceSound::Group group : k_pausedGroups) RaceSound::Current().SetSFXMixerGroupVolumeToDefault(group);
    if (m_playerCar) m_playerCar->FadeInCarAudio();
}

void RaceManager::PauseRace() {
    SetState(RaceState::Idle);
    if (m_playerCar) m_playerCar->FadeOutCarAudio();
}

void RaceManager::OnFixedUpdate() {
    if (!m_playerCar || !m_currentRaceTrack || m_currentState == RaceState::Idle) return;
    if (m_currentState == RaceState::Countdown) {
        TickCountdown(Time::k_fixedDelta);
    } else if (m_currentState == RaceState::Racing) {
        TickRacing();
    }
    // A listener may have set up the next race by now.
    if (!m_currentRaceTrack) return;

    // Decided by the state after the tick: the step that ends the countdown already moves the
    // cars, and after RaceOver they are still stepped. A rewind runs only while Racing.
    if (m_currentState == RaceState::Racing && m_isRewindingTime) {
        RewindRaceTime(Time::k_fixedDelta);
    } else if (m_currentState != RaceState::Countdown) {
        AdvanceCars(Time::k_fixedDelta);
    }
    AimCameras();
}

void RaceManager::TickCountdown(float a_deltaTime) {
    m_countdownTimer -= a_deltaTime;
    if (m_countdownTimer <= 0.0f) SetState(RaceState::Racing);
    // Before the start the throttle reaches the car during the countdown. After a pause or a
    // rewind the timer is above 0, and the car keeps its throttle until TickRacing sets it.
    if (m_playerCar->RaceTimer() == 0.0f) m_playerCar->SetThrottle(m_throttleState);
}

void RaceManager::TickRacing() {
    if (!m_playerCar->IsFinished()) m_playerCar->SetThrottle(m_throttleState);
    if (m_showRacingLine) {
        const float risk = m_playerCar->GetSpinOutRiskScore();
        for (const Handle<RacingLineArrow>& arrow : m_raceLineArrows) {
            arrow->UpdateColor(m_playerCar->TrackDistance01(), risk);
        }
    }
    if (!m_playerCar->IsFinished() || !HasOpponentFinishedRace()) return;

    const RaceCar* opponent = ActiveAICar();
    const RaceResultData result(m_playerCar->RaceTimer(), opponent ? opponent->RaceTimer() : 0.0f);
    // RaceOver comes before the report: a callback that starts the next race sets Idle, which a
    // later SetState would overwrite. The flag is raised before the call too, so one reset reports
    // at most once.
    SetState(RaceState::RaceOver);
    if (!std::exchange(m_resultReported, true)) m_onRaceFinishedEvent(result);
}

void RaceManager::AdvanceCars(float a_deltaTime) {
    const RaceTrack& track = *m_currentRaceTrack;
    // Read once, or a pause at the player's spin-out would leave the opponent a step behind.
    const bool racing = m_currentState == RaceState::Racing || m_currentState == RaceState::RaceOver;
    m_playerCar->UpdateCarPhysics(a_deltaTime, track, racing, m_onPlayerCarFinished);
    if (RaceCar* opponent = ActiveAICar()) opponent->UpdateCarPhysics(a_deltaTime, track, racing);
    if (!m_isRewindingTime) LapseRewindOffer();
}

void RaceManager::AimCameras() {
    if (!m_raceCameras || !m_currentRaceTrack) return;
    Vec3 follow;
    Vec3 lookAt;
    m_currentRaceTrack->GetCameraOffsetsAtTrackDistance(m_playerCar->TrackDistance(), follow, lookAt);
    m_raceCameras->SetCameraFollowOffset(follow);
    m_raceCameras->SetCameraLookAtOffset(lookAt);
}

void RaceManager::OnLateUpdate() {
    const bool racing = m_currentState == RaceState::Racing;
    if (m_hasGhostCar && m_ghost && (racing || m_currentState == RaceState::RaceOver)) {
        m_ghost->UpdateCarVisuals(m_isRewindingTime ? -Time::Delta() : Time::Delta(), racing && !m_ghost->IsFinished());
    }

    const RaceCarBase* opponent = Opponent();
    if (!m_playerCar || !opponent) return;
    const float distance = glm::distance(m_playerCar->GetTransform().Position(), opponent->GetTransform().Position());
    // With the default 3 and 8, a distance of 5.5 gives 1 - 0.5 = 0.5, and 3 gives 1. The race
    // timer caps this in the first second: at 0.2 s the density is at most 0.2, so the opponent
    // fades in from 0.
    const float nearness = 1.0f - InverseLerp(m_ghostFadeDistanceMin, m_ghostFadeDistanceMax, distance);
    opponent->GetComponent<OpponentFade>()->SetDensity(std::min(nearness, Clamp01(m_playerCar->RaceTimer())));
}

void RaceManager::OnPlayerCarFinished() {
    // An offer lapses by the race timer, which stops here; and a rewind would undo the finish.
    WithdrawRewindOffer();
    OnPlayerFinishedRace();
    // TickRacing leaves a finished car's throttle alone, so it stays off from here, even while the
    // state is still Racing for the opponent's sake.
    m_playerCar->SetThrottle(false);
    if (m_ghost) m_ghost->OnFinishedRace();
    // A track taken from the scene has no reference to file a time under.
    if (!m_currentRaceTrackRef.empty()) RecordPersonalBest();
    ShowArrows(false);
    FinishLineController::OnFinishLineCrossed();
}

void RaceManager::RecordPersonalBest() {
    const float time = m_playerCar->RaceTimer();
    const float best = std::exchange(m_bestTime, time);
    // With a best of 60 s, a finish at 58.5 s gives -1.5 and is stored; 61 s gives +1 and the old
    // best is put back. An equal time gives 0 and does not replace the ghost. A negative best
    // means none, and the split is infinite.
    m_pbTimeSplit = best < 0.0f ? std::numeric_limits<float>::infinity() : time - best;
    if (best >= 0.0f && time >= best) {
        m_bestTime = best;
        return;
    }
    Log::Info("New personal best!");
    RecordBestTrackTimeData(m_currentRaceTrackRef, m_numberOfLaps, time, m_playerCar->GhostCarReplayData());
}

bool RaceManager::HasOpponentFinishedRace() const {
    const RaceCarBase* opponent = Opponent();
    return !opponent || opponent->IsFinished();
}

RaceCarBase* RaceManager::Opponent() const {
    if (m_currentOpponentType == OpponentType::Ghost) return m_ghost.Get();
    return ActiveAICar();
}

RaceCar* RaceManager::ActiveAICar() const {
    // A computer car left from an earlier race stays in the scene switched off, so having one does
    // not mean that it races.
    const bool takesPart = m_currentOpponentType == OpponentType::AI && m_AICar && m_AICar->Object().IsActiveSelf();
    return takesPart ? m_AICar.Get() : nullptr;
}

std::optional<RaceHost::EventProgress> RaceManager::StageProgress() const {
    // Only a race against a computer driver can be an event's stage. A ghost race or a solo run
    // gets the default pips and the player's own racing line setting, whatever progress the host
    // holds.
    return m_currentOpponentType == OpponentType::AI ? RaceHost::Current().GetEventProgress() : std::nullopt;
}

float RaceManager::GetBestTrackTime(const TrackReference& a_track, int a_laps) {
    // Two files written one after the other could be parted by a kill or a full disk between the writes, and a lap
    // beating the older time would then replace a better ghost. So the ghost's file holds its own time, and is written
    // whole or not at all; the settings' time counts only beside a ghost stored before ghosts held their time.
    const auto ghost = GhostReplayData::GetTrackGhostData(a_track, a_laps);
    if (!ghost) return k_noBestTime;
    return ghost->LapTime().value_or(
        SettingsStore::Current().GetFloat(BestLaps::TimeKey(a_track, a_laps), k_noBestTime));
}

void RaceManager::RecordBestTrackTimeData(const TrackReference& a_track, int a_laps, float a_time,
                                          const GhostReplayData& a_recording) {
    // The car's recording is copied, so the saving thread works on data that the next race cannot
    // change.
    GhostReplayData recording = a_recording;
    recording.SetLapTime(a_time);
    // A lap's recording is a long file, made and written on the saving thread so that the finish does not wait for it.
    Files::WriteSoon(
        BestLaps::GhostFile(a_track, a_laps), [recording = std::move(recording)] { return recording.ToJson().Dump(); },
        [](const Files::Result& a_written) {
            if (!a_written && !a_written.again)
                Log::Error("RaceManager: could not save the ghost: {0}", a_written.error);
        });
}

int RaceManager::CurrentRaceCameraIndex() {
    return SettingsStore::Current().GetInt(k_cameraIndexKey);
}

void RaceManager::SetCameraIndex(int a_index) {
    if (m_raceCameras) m_raceCameras->SetCameraType(static_cast<IRaceCameras::CameraType>(a_index));
    SettingsStore::Current().SetInt(k_cameraIndexKey, a_index);
}

bool RaceManager::ShowGhostCar() {
    return SettingsStore::Current().GetInt(k_showGhostKey, 1) == 1;
}

void RaceManager::SetShowGhostCar(bool a_show) {
    SettingsStore::Current().SetInt(k_showGhostKey, a_show ? 1 : 0);
    // The ghost outlives its race, so switching it on must not bring it into a race without one.
    if (m_ghost) m_ghost->Object().SetActive(a_show && m_hasGhostCar);
}

bool RaceManager::ShowRacingLineDebug() {
    return SettingsStore::Current().GetInt(k_showRacingLineKey, 1) == 1;
}

void RaceManager::SetShowRacingLineState(bool a_show) {
    SettingsStore::Current().SetInt(k_showRacingLineKey, a_show ? 1 : 0);
}
