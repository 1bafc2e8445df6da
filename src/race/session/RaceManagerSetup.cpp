// What happens between races: loading a track, making the cars and placing them.

#include <utility>

#include "race/car/WheelEffects.h"
#include "race/ghost/OpponentFade.h"
#include "race/host/RaceSound.h"
#include "race/road/RacingLineArrow.h"
#include "race/session/RaceManager.h"
#include "race/session/StatBuffs.h"

namespace {

// Sets up a race in two stages. The StartRace overloads note the opponent and end in SetupNewRace,
// which clears the last race and loads a track; once that is there, a copy goes into the scene and
// the player's car is made ahead of time. ResetRaceAndPlay needs that track: it settles the cars,
// places them at the start and begins the countdown, and can be called again for a retry.
// StartRaceImmediate takes a track from the scene instead of loading one. Cars are kept from race
// to race until another model is wanted.
constexpr float k_firstCountdownExtra = 2.0f;  ///< seconds, for the cameras' introduction

// Whether the car from an earlier race will do. Without a record there is nothing to make a new
// car from, so an existing one is kept whatever its model. SetupOpponent rules out having neither,
// so where this returns false for an opponent, the record is there to be read.
template <class Car>
bool CanKeep(const Handle<Car>& a_car, const GUID& a_model, const std::optional<RaceHost::CarRecord>& a_wanted) {
    return a_car && (!a_wanted || a_wanted->guid == a_model);
}

}  // namespace

void RaceManager::StartRace(TrackReference a_track, ResultCallback a_onFinished) {
    m_currentOpponentType = OpponentType::None;
    SetupNewRace(std::move(a_track), std::move(a_onFinished));
}

void RaceManager::StartRace(TrackReference a_track, const RaceEventEntry* a_opponent, ResultCallback a_onFinished) {
    if (!a_opponent) return StartRace(std::move(a_track), std::move(a_onFinished));
    StartRace(std::move(a_track), a_opponent->carGuid, a_opponent->racerData ? *a_opponent->racerData : RacerData(),
              std::move(a_onFinished));
}

void RaceManager::StartRace(TrackReference a_track, std::shared_ptr<GhostReplayData> a_ghost,
                            ResultCallback a_onFinished) {
    // Read before the pointer is moved from: the order in which arguments are initialised is not
    // fixed.
    const GUID car = a_ghost ? a_ghost->Guid() : GUID();
    StartRace(std::move(a_track), std::move(a_ghost), car, std::move(a_onFinished));
}

void RaceManager::StartRace(TrackReference a_track, std::shared_ptr<GhostReplayData> a_ghost, GUID a_car,
                            ResultCallback a_onFinished) {
    if (!a_ghost) return StartRace(std::move(a_track), std::move(a_onFinished));
    m_currentOpponentType = OpponentType::Ghost;
    m_trackGhostData = std::move(a_ghost);
    m_opponentCarGUID = std::move(a_car);
    SetupNewRace(std::move(a_track), std::move(a_onFinished));
}

void RaceManager::StartRace(TrackReference a_track, GUID a_car, RacerData a_driver, ResultCallback a_onFinished) {
    m_currentOpponentType = OpponentType::AI;
    m_opponentCarGUID = std::move(a_car);
    m_opponentData = std::move(a_driver);
    SetupNewRace(std::move(a_track), std::move(a_onFinished));
}

void RaceManager::SetupNewRace(TrackReference a_track, ResultCallback a_onFinished) {
    // Comes first, as it destroys the old track and releases the old load; after the assignments
    // below it would release the new one.
    ResetManager();
    m_onRaceFinishedEvent = std::move(a_onFinished);
    m_currentRaceTrackRef = std::move(a_track);
    m_trackAssetLoadHandle = AssetLoader::LoadAddressableAsset<Template>(
        m_currentRaceTrackRef, {this, [this](const Asset<Template>&) { OnTrackLoaded(); }});
}

void RaceManager::StartRaceImmediate(RaceTrack& a_track, ResultCallback a_onFinished, PlayerType a_playerType,
                                     DrivingStyle a_playerStyle, OpponentType a_opponentType, RacerData a_opponent) {
    m_currentPlayerType = a_playerType;
    m_playerAIdrivingStyle = a_playerStyle;
    m_currentOpponentType = a_opponentType;
    m_opponentCarGUID = RaceHost::Current().GetCarGuidByName(a_opponent.CarName());
    m_opponentData = std::move(a_opponent);
    ResetManager();
    m_onRaceFinishedEvent = std::move(a_onFinished);
    // An empty reference marks a track without stored times: none is read at a reset and none is
    // recorded at the finish.
    m_currentRaceTrackRef.clear();
    m_currentRaceTrack = a_track;
    a_track.Load();
}

void RaceManager::ResetManager() {
    // Idle stops the fixed step and lets go of the player's throttle before the track goes. The
    // cars and the chosen opponent stay for the next race.
    SetState(RaceState::Idle);
    m_bestTime = k_noBestTime;
    ShowArrows(false);
    if (m_currentRaceTrack) m_currentRaceTrack->Object().Destroy();
    m_currentRaceTrack = nullptr;
    AssetLoader::ReleaseAddressableAsset(m_trackAssetLoadHandle);
}

void RaceManager::OnTrackLoaded() {
    // The loader has logged a failure. A load that a later one has replaced ends here too.
    if (!m_trackAssetLoadHandle || !m_trackAssetLoadHandle->asset) return;
    const auto* original = m_trackAssetLoadHandle->asset->Root().GetComponent<RaceTrack>();
    if (!original) return Log::Error("RaceManager: \"{0}\" is not a race track", m_currentRaceTrackRef);
    m_currentRaceTrack = Instantiate(*original, &Object());
    m_currentRaceTrack->Object().SetActive(true);
    m_currentRaceTrack->Load();
    MakeReadyWhatRacesKeep();
}

void RaceManager::MakeReadyWhatRacesKeep() {
    // Made here, while the track loads, the first race's car and arrows cost the tap on RACE nothing: a reset keeps
    // them, as it keeps those of every race before.
    WheelOriginals();
    SetupPlayerCar();
    // Needs the track to be set, for its length. Only the number of arrows is settled here;
    // SetRacingLineArrows places them at the reset.
    if (ShowsRacingLine(StageProgress())) MakeRacingLineArrows();
}

const WheelEffectOriginals& RaceManager::WheelOriginals() {
    if (!m_wheelOriginals)
        m_wheelOriginals = std::make_shared<const WheelEffectOriginals>(WheelEffectOriginals::Load());
    return *m_wheelOriginals;
}

void RaceManager::ResetRaceAndPlay(bool a_firstPlay) {
    if (!m_currentRaceTrack) return Log::Error("RaceManager: there is no track to race on");
    SetupPlayerCar();
    SetupOpponent();
    m_throttleState = false;
    m_isRewindingTime = false;
    m_lastPlayerSpinOutTime = k_noSpinOut;
    m_resultReported = false;
    PlaceCars();
    m_bestTime = m_currentRaceTrackRef.empty() ? k_noBestTime : GetBestTrackTime(m_currentRaceTrackRef, m_numberOfLaps);

    SetCameraIndex(CurrentRaceCameraIndex());
    if (m_raceCameras) m_raceCameras->OnCountdownStart();
    const auto progress = StageProgress();
    m_showRacingLine = ShowsRacingLine(progress);
    SetRacingLineArrows();
    RaceHost::Current().OpenRaceScreen();
    SetRewindTime();
    SetState(RaceState::Countdown);
    if (a_firstPlay) {
        if (progress) RaceHost::Current().CountStageStart();
        // Added after SetState, which has just set the timer to the full countdown. With the
        // defaults a first play counts 3 + 2 = 5 s and a retry 3 s.
        m_countdownTimer += k_firstCountdownExtra;
    }
    OnRaceStartEvent();
}

RaceCar& RaceManager::MakeCar(const RaceHost::CarRecord& a_record) {
    const auto* original = a_record.carTemplate ? a_record.carTemplate->Root().GetComponent<RaceCar>() : nullptr;
    if (!original) throw DataError(Format("the car \"{0}\" has no template with a RaceCar", a_record.name));
    RaceCar& car = Instantiate(*original, &Object());
    car.SetCarName(a_record.name);
    return car;
}

void RaceManager::SetupPlayerCar() {
    const RaceHost::CarRecord selected = RaceHost::Current().PlayerCar();
    if (m_playerCar && m_playerCarModel == selected.guid) return;
    if (m_playerCar) {
        m_playerCar->OnSpunOut.Remove(this, &RaceManager::OnPlayerCarSpunOut);
        m_playerCar->Object().Destroy();
    }
    m_playerCar = MakeCar(selected);
    m_playerCar->SetIsPlayerCar(true);
    RaceSound::Current().AddCarAudio(m_playerCar->Object());
    if (m_raceCameras) m_raceCameras->SetPlayerCar(*m_playerCar);
    m_playerCarModel = selected.guid;
    m_playerCar->OnSpunOut.Add(this, &RaceManager::OnPlayerCarSpunOut);
}

void RaceManager::SetupOpponent() {
    // Starts from nobody: both cars are switched off, and at most one is switched on again below.
    // ActiveAICar relies on that to leave out a car from an earlier race.
    m_hasGhostCar = false;
    if (m_ghost) m_ghost->Object().SetActive(false);
    if (m_AICar) m_AICar->Object().SetActive(false);
    if (m_currentOpponentType == OpponentType::None) return;

    const auto record = RaceHost::Current().FindCar(m_opponentCarGUID);
    const bool isGhost = m_currentOpponentType == OpponentType::Ghost;
    // An unknown model is no obstacle while a car of the right kind is left, since CanKeep then
    // accepts it. With neither, the type becomes None, so that the race can end without an
    // opponent.
    if (!record && !(isGhost ? bool(m_ghost) : bool(m_AICar))) {
        Log::Error("RaceManager: the opponent's car {0} is unknown; racing alone", m_opponentCarGUID.ToString());
        m_currentOpponentType = OpponentType::None;
    } else if (isGhost) {
        SetupGhost(record);
    } else {
        SetupAIOpponent(record);
    }
}

void RaceManager::SetupAIOpponent(const std::optional<RaceHost::CarRecord>& a_record) {
    if (!CanKeep(m_AICar, m_aiCarModel, a_record)) {
        if (m_AICar) m_AICar->Object().Destroy();
        m_AICar = MakeCar(a_record.value());
        m_aiCarModel = a_record->guid;
        m_AICar->Object().AddComponent<OpponentFade>().MakeGhostCopies(m_ghostCarMaterial);
    }
    m_AICar->Object().SetActive(true);
}

void RaceManager::SetupGhost(const std::optional<RaceHost::CarRecord>& a_record) {
    if (!CanKeep(m_ghost, m_ghostCarModel, a_record)) {
        if (m_ghost) m_ghost->Object().Destroy();
        RaceCar& car = MakeCar(a_record.value());
        // The ghost borrows the look of a RaceCar template: its body is switched off and the
        // RaceCar component is disabled and destroyed, while the object stays to carry GhostCar.
        if (SceneObject* body = car.Rigidbody()) body->SetActive(false);
        car.SetEnabled(false);
        car.Destroy();
        m_ghost = car.Object().AddComponent<GhostCar>();
        m_ghost->SetBodyPivot(car.DriftPivot());
        m_ghostCarModel = a_record->guid;
        m_ghost->Object().AddComponent<OpponentFade>().MakeGhostCopies(m_ghostCarMaterial);
    }
    m_ghost->SetGhostData(m_trackGhostData);
    m_ghost->Object().SetActive(ShowGhostCar());
    // True even if the setting hides the ghost: OnLateUpdate goes by this flag, so a hidden ghost
    // is still updated.
    m_hasGhostCar = true;
}

void RaceManager::PlaceCars() {
    const RaceTrack& track = *m_currentRaceTrack;
    const Vec3 position = track.StartCarPosition();
    const Quat rotation = track.StartCarRotation();
    const int difficulty = RaceHost::Current().RaceDifficulty();

    const CarStatUpgradesData upgrades = CreateCarStatUpgradesData(nullptr);
    if (m_currentPlayerType == PlayerType::AI) {
        m_playerCar->SetupAICar(position, rotation, upgrades, m_playerAIdrivingStyle, difficulty);
    } else {
        m_playerCar->SetupPlayerCar(position, rotation, upgrades);
    }
    // OnFixedUpdate moves no car during the countdown, so this step of zero length is the only one
    // before the start. The cameras already aim by the car's track distance in the meantime.
    m_playerCar->UpdateCarPhysics(0.0f, track, false);

    if (RaceCar* opponent = ActiveAICar()) {
        opponent->SetupAICar(position, rotation, CreateCarStatUpgradesData(&m_opponentData),
                             m_opponentData.GetDrivingStyle(), difficulty);
        opponent->UpdateCarPhysics(0.0f, track, false);
        opponent->SimulateRaceStartPosition();
    }
    if (m_ghost) m_ghost->ResetCar(position, rotation);
}

CarStatUpgradesData RaceManager::CreateCarStatUpgradesData(const RacerData* a_driver) const {
    return a_driver ? StatBuffs::OfDriver(*a_driver) : StatBuffs::OfPlayer(*m_playerCar);
}

void RaceManager::ShowArrows(bool a_show) {
    if (m_raceLineArrowsContainer) m_raceLineArrowsContainer->SetActive(a_show);
}

bool RaceManager::ShowsRacingLine(const std::optional<RaceHost::EventProgress>& a_progress) {
    // In an event the line shows while its count of stages is above 0; otherwise the setting
    // decides, and it is on until switched off.
    return a_progress ? a_progress->racingLineStages > 0 : ShowRacingLineDebug();
}

void RaceManager::MakeRacingLineArrows() {
    if (!m_raceLineArrowPrefab) return;
    // Rounded down: 101 units of track at the default spacing of 2 give 50 arrows. Describe has
    // made sure that the spacing is above 0.
    const auto count = static_cast<std::size_t>(m_currentRaceTrack->TrackLength() / m_distanceBetweenRaceLineArrows);
    for (; m_raceLineArrows.size() > count; m_raceLineArrows.pop_back()) m_raceLineArrows.back()->Object().Destroy();
    while (m_raceLineArrows.size() < count) {
        SceneObject& arrow = m_raceLineArrowPrefab->Instantiate(m_raceLineArrowsContainer.Get());
        arrow.SetActive(true);
        m_raceLineArrows.emplace_back(arrow.GetComponent<RacingLineArrow>());
    }
}

void RaceManager::SetRacingLineArrows() {
    ShowArrows(m_showRacingLine);
    if (!m_showRacingLine || !m_raceLineArrowPrefab || !m_currentRaceTrack) return;
    MakeRacingLineArrows();
    const float length = m_currentRaceTrack->TrackLength();
    for (std::size_t i = 0; i < m_raceLineArrows.size(); ++i) {
        // The first arrow stands one spacing in, not on the start. On 101 units they run from 2 to
        // 100, and Init gets 2 / 101, about 0.02, up to 100 / 101, about 0.99.
        const float distance = m_distanceBetweenRaceLineArrows * static_cast<float>(i + 1);
        const Vec3 position = m_currentRaceTrack->GetPositionFromTrackDistance(distance);
        m_raceLineArrows[i]->Init(distance / length);
        m_raceLineArrows[i]->GetTransform().SetPosition(position);
        // An arrow can be turned only once the next one's place is known. The last has none after
        // it and keeps its rotation.
        if (i > 0) m_raceLineArrows[i - 1]->GetTransform().LookAt(position);
    }
}
