/*
 * Takes a car through its race. Setup builds a simulation, each racing step advances it and adds
 * the result to a recording, and rewinding feeds that recording back into it. Both kinds of step
 * end by leaving a pose for the display code to aim at, which then places the car in each frame.
 * The simulation reports laps, spins, corners and surfaces through listeners that are bound once,
 * on creation. Audio, wheel effects, steering marker and body are optional, and their steps are
 * skipped when they are absent.
 */
#include "race/car/RaceCar.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "race/car/WheelEffects.h"
#include "race/host/CarEffects.h"
#include "race/host/RaceHost.h"
#include "race/host/RaceSound.h"
#include "race/session/RaceManager.h"
#include "race/sim/AICarController.h"

REGISTER_TYPE(RaceCar);

namespace {

constexpr float k_wheelSpinVolume = 0.3f;

}  // namespace

RaceCar::RaceCar() = default;
RaceCar::~RaceCar() = default;

void RaceCar::Describe(Fields<RaceCar>& a_fields) {
    a_fields.Base<RaceCarBase>().Base<CarBaseStats>().Base<CarEngine>();
    a_fields.FIELD(m_configData).FIELD(m_steeringTargetMarker).FIELD(m_engineType).FIELD(m_carName);
    a_fields.FIELD(m_tireMarkRenderers).FIELD(m_wheelDriftEmissionStartSlip).FIELD(m_wheelDriftEmissionEndSlip);
    a_fields.FIELD(m_visualBodyLeanMax).FIELD(m_visualBodyLeanScale);
    a_fields.FIELD(m_startPositionDistanceFromPlayer).FIELD(m_timeToLerpToTruePosition);
}

void RaceCar::OnCreate() {
    m_raceManager = GetComponentInParent<RaceManager>();
    // A car that is only on show needs no handling.
    if (const auto* host = World::FindService<RaceHost>(); host && !m_configData) m_configData = host->CarConfigData();
    FindParts();
    ListenToSimulation();
}

void RaceCar::OnStart() {
    MakeWheelEffects();
    if (SceneObject* body = Rigidbody()) {
        // The body is switched on for the player's car only, so computer drivers' cars do not push
        // props with it.
        body->SetActive(m_isPlayerCar);
        // It follows the steps, while the car's own object is placed between them.
        if (m_isPlayerCar) body->SetParent(nullptr);
        if (auto* collider = body->GetComponent<Collider>()) collider->Touched().Add(this, &RaceCar::OnTouched);
    }
    ShowPedals(false, m_throttle);
    // Without a race manager the material is null, which leaves the trails with the one they have.
    ResetTyreMarks(m_raceManager ? m_raceManager->TireMarkMaterial() : nullptr);
}

/// The player's car races on one track after another, and its start-line smoke is of the track's own surface.
void RaceCar::MakeWheelEffects() {
    if (!m_isPlayerCar || !DriftPivot()) return;
    const RaceTrack* track = m_raceManager ? m_raceManager->CurrentTrack() : nullptr;
    const RoadSurfaceType surface = track ? track->DefaultSurface() : RoadSurfaceType::Asphalt;
    // The effects take their start surface when they are made, so they are kept while it stays the
    // same and replaced when it changes. Without a current track the surface counts as asphalt.
    if (m_wheelEffects && m_wheelEffects->StartSurface() == surface) return;
    if (m_wheelEffects) m_wheelEffects->Destroy();
    m_wheelEffects =
        std::make_unique<WheelEffects>(DriftPivot()->Object(), m_wheels, surface,
                                       m_raceManager ? m_raceManager->WheelOriginals() : WheelEffectOriginals::Load());
}

void RaceCar::OnDestroy() {
    // OnStart may have detached the body, and then it no longer goes when the car's object does.
    // One that is still beneath the car is left to the car's own destruction.
    if (SceneObject* body = Rigidbody(); body && !body->IsWithin(Object())) body->Destroy();
    if (m_wheelEffects) m_wheelEffects->Destroy();
}

void RaceCar::ListenToSimulation() {
    // Designated initialisers have to follow the order in which StepListeners declares its
    // members. The multicasts are called through lambdas, so listeners added later are reached
    // too.
    m_stepListeners = {.onFinishedLap = {this, &RaceCar::OnLapCompleted},
                       .onSpunOut = [this] { OnSpunOut(); },
                       .onGoodCorner = [this] { OnGoodCornerEvent(); },
                       .onRoadSurfaceChange = [this](RoadSurfaceType a_surface) { OnRoadSurfaceChange(a_surface); },
                       .onScreenSplatEvent =
                           [this](ScreenSplat a_splat, float a_seconds) {
                               if (m_raceManager && m_raceManager->RaceCameras())
                                   m_raceManager->RaceCameras()->EmitMudSplatter(a_splat, a_seconds);
                           }};
}

void RaceCar::SetupPlayerCar(Vec3 a_position, Quat a_rotation, const CarStatUpgradesData& a_upgrades) {
    m_carSim = std::make_unique<RaceCarSim>();
    ResetCar(a_position, a_rotation, a_upgrades);
}

void RaceCar::SetupAICar(Vec3 a_position, Quat a_rotation, const CarStatUpgradesData& a_upgrades, DrivingStyle a_style,
                         int a_difficulty) {
    // The host's AI data is dereferenced here, so it must be available before a computer driver is
    // set up.
    m_carSim = std::make_unique<AICarController>(a_style, *RaceHost::Current().GetAIData(), a_difficulty);
    ResetCar(a_position, a_rotation, a_upgrades);
}

// Keeps the simulation object, so a computer driver's car goes on with the controller that
// SetupAICar gave it. It relies on m_configData being in place, as the simulation is set up from
// it.
void RaceCar::ResetCar(Vec3 a_position, Quat a_rotation, const CarStatUpgradesData& a_upgrades) {
    RaceCarBase::ResetCar(a_position, a_rotation);
    m_carSim->SetupCarSim(*this, a_position, a_rotation, m_configData, a_upgrades);
    m_throttle = false;
    ShowDrift(0.0f);
    m_trackDistance = m_trackDistance01 = 0.0f;
    m_startPositionTimer = 0.0f;
    ResetEngine();
    m_wheelSteeringAngle = 0.0f;
    // A new recording replaces the old one, so a rewind cannot reach back into an earlier race. It
    // carries the guid of the host's PlayerCar() for computer drivers' cars as well.
    m_ghostReplayData = GhostReplayData(RaceHost::Current().PlayerCar().guid);
    // Looked up again at each reset, so a component added after creation is picked up by the next
    // one.
    m_audioComponent = GetComponent<ICarAudio>();
    // Null keeps the material and only stops the trails from emitting.
    ResetTyreMarks(nullptr);
    // Before its first frame the car makes them itself.
    if (m_wheelEffects) MakeWheelEffects();
}

// Call this after ResetCar, which clears the timer and sets the pose that is shifted here. The
// transform is moved at once because OnLateUpdate does not place the car before the race is on;
// from then on PlaceBetweenSteps shrinks the offset with the timer.
void RaceCar::SimulateRaceStartPosition() {
    m_startPositionTimer = m_timeToLerpToTruePosition;
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + transform.Right() * m_startPositionDistanceFromPlayer);
}

void RaceCar::UpdateCarPhysics(float a_deltaTime, const RaceTrack& a_track, bool a_racing, Callback<> a_onFinished) {
    m_isRewinding = false;
    if (a_racing) {
        // The simulation runs on after the finish, but the time stays as it was on the line.
        if (!m_isFinished) m_raceTimer += a_deltaTime;
        // Stored before the step, since the step itself can complete the lap and lead to
        // OnLapCompleted.
        m_onFinished = std::move(a_onFinished);
        m_carSim->UpdateFullCarSim(a_deltaTime, a_track, m_throttle, m_stepListeners);
    }

    const CarStateData& state = CurrentCarState();
    if (m_steeringTargetMarker) m_steeringTargetMarker->SetPosition(state.currentSteeringTarget);
    ShowPedals(state.isBraking, m_carSim->PedalDown(m_throttle));
    const Vec3 forward = state.physicsRotation * k_forward;
    // The exchange hands back the last step's heading while storing this one, and TurnWheels below
    // steers by the difference.
    m_carAngleDelta =
        SignedAngle(std::exchange(m_previousForwardVector, forward), forward, state.physicsRotation * k_up);
    AimDisplayAt(m_carSim->NextCarState());
    // Frames are recorded only while racing, so waiting at the start does not lengthen the
    // recording that a rewind runs through.
    if (a_racing) m_ghostReplayData.AddFrameData(a_deltaTime, state, DriftAngleMultiplier());
    TurnWheels();
    if (const SceneObject* body = Rigidbody()) {
        body->GetTransform().SetPosition(state.physicsPosition);
        // The drift is added to the heading, as the drift pivot does for the visible car, so props
        // meet the body at the angle that is shown.
        body->GetTransform().SetRotation(state.physicsRotation * Yaw(state.drift * DriftAngleMultiplier()));
    }
}

float RaceCar::RewindCarPhysics(float a_deltaTime, const RaceTrack& a_track) {
    m_isRewinding = true;
    // With nothing recorded the simulation stays where it is.
    if (m_ghostReplayData.NumSamples() > 0)
        m_carSim->RestoreCarState(m_ghostReplayData.RewindState(a_deltaTime).state, a_track);
    // The recording runs on past the finish, where the race timer stops: a car keeps its time until it is back before
    // the line, and then has to cross it again.
    m_raceTimer = std::min(m_raceTimer, m_ghostReplayData.SampleTimer());
    m_isFinished = m_isFinished && CurrentCarState().finishedRace;

    // The restored state is both ends of the blend, so the car stands exactly there until the next
    // step.
    AimDisplayAt(CurrentCarState());
    TurnWheels();
    m_carSim->UpdateLookAheadCarSim(a_track, false);
    return GetSpinOutRiskScore();
}

void RaceCar::OnLapCompleted() {
    // Later laps are ignored, so the callback runs once per finish. A rewind to before the line
    // clears the flag and lets it run again.
    if (m_isFinished) return;
    // Comes first, so that the callback already finds the car finished.
    OnFinishedRace();
    m_onFinished();
}

void RaceCar::OnRaceStart(RoadSurfaceType a_startSurface) {
    if (m_audioComponent) m_audioComponent->OnRaceStart(a_startSurface);
    // ShowSlide adds to this in every race state, so whatever gathered before the start is dropped
    // here.
    m_timeSpentSideways = 0.0f;
    const bool onAsphalt = a_startSurface == RoadSurfaceType::Asphalt;
    RaceSound::Current().PlaySFX(onAsphalt ? RaceSound::Clip::WheelSpinShort : RaceSound::Clip::WheelSpinShortDirt,
                                 RaceSound::Group::Race, k_wheelSpinVolume);
}

void RaceCar::OnFinishedRace() {
    RaceCarBase::OnFinishedRace();
    FadeOutCarAudio();
    if (m_audioComponent) m_audioComponent->StopSkidAudio();
}

ICarAudio* RaceCar::AudioComponent() const {
    return m_audioComponent.Get();
}

void RaceCar::FadeOutCarAudio() {
    if (m_audioComponent) m_audioComponent->SetCarAudioFadeOut();
}

void RaceCar::FadeInCarAudio() {
    if (m_audioComponent) m_audioComponent->SetCarAudioFadeIn();
}

void RaceCar::CalculateEngineRPM(RaceState a_raceState) {
    // The timer is exactly 0 until the first racing step, because ResetCar assigns it. In states
    // other than these two the revolutions stay as they are.
    if (a_raceState == RaceState::Countdown && m_raceTimer == 0.0f) {
        RevOutOfGear(m_carSim->PedalDown(m_throttle), Time::Delta());
    } else if (a_raceState == RaceState::Racing) {
        // The shift is at most one gear a frame, so a large change of speed is worked through over
        // several frames.
        if (const int shift = RevInGear(m_carSim->PedalDown(m_throttle), Speed()); shift != 0) ChangeGear(shift);
    }
}

void RaceCar::ChangeGear(int a_gears) {
    // The gear changes before the listeners are told, so they read the new one from CurrentGear().
    Shift(a_gears);
    OnGearChange();
}

int RaceCar::GetStatOfUpgradeType(UpgradeType a_type) const {
    switch (a_type) {
        case UpgradeType::Acceleration: return m_powerStat;
        case UpgradeType::Braking: return m_brakingStat;
        case UpgradeType::Speed: return m_topSpeedStat;
        case UpgradeType::Handling: return m_tractionStat;
        case UpgradeType::Offroad: return m_offroadStat;
        case UpgradeType::Bumps: return m_suspensionStat;
    }
    return 0;
}

void RaceCar::OnTouched(const Contact& a_contact) {
    // Only the start of a contact counts; one that goes on is not reported again.
    if (!a_contact.began) return;
    if (a_contact.isTrigger) return OnTriggerEnter(a_contact.other->Object());
    OnCollisionEnter(a_contact.other->Object());
}

void RaceCar::LogPropContact(std::string_view a_kind, const SceneObject& a_other) {
    // The other object needs both the layer and an IProp component, and the log line is the only
    // effect.
    if (a_other.Layer() == Layers::Find("Prop") && a_other.GetComponent<IProp>()) {
        Log::Info("{0} Prop: {1}", a_kind, a_other.Name());
    }
}
