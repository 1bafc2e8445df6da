/*
 * Declares a car that moves in fixed steps and is drawn between them. The physics calls change the
 * simulation and the recording, and the state getters read the last finished step, whereas the
 * transform, drift and track distance follow the frame. A car is set up first, then told of the
 * race start, and then gets one UpdateCarPhysics or RewindCarPhysics for each step.
 */
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "race/car/CarEngine.h"
#include "race/car/EngineType.h"
#include "race/car/RaceCarBase.h"
#include "race/drivers/DrivingStyle.h"
#include "race/drivers/UpgradeType.h"
#include "race/ghost/GhostReplayData.h"
#include "race/session/RaceState.h"
#include "race/sim/RaceCarSim.h"

class IBrakeLight;
class ICarAudio;
class IExhaustFlame;
class Material;
class RaceManager;
class TrailRenderer;
// Incomplete here, so the constructor and destructor are defined in the source file, where the
// unique_ptr below can delete it.
class WheelEffects;
struct Contact;

/// The car on screen, the player's or a computer driver's. It owns a simulation, records it, and shows it.
///
/// It races as a child of the RaceManager's object. Its template NAME holds "Body Pivot/NAME/VisualBody" and
/// "Body Pivot/NAME/VisualWheels", whose children are named WheelFL, WheelFR, WheelRL and WheelRR.
class RaceCar final : public RaceCarBase, public CarBaseStats, public CarEngine {
public:
    using EngineType = ::EngineType;
    // The order counts: FindParts matches names in the same order, and TurnWheels steers the first
    // two.
    NESTED_ENUM(CarWheel, FrontLeft, FrontRight, RearLeft, RearRight, Count);

    // Multiplied by the frame time to give the share of the remaining lean covered in a frame: at
    // 60 frames a second, 2 / 60, or about 3%.
    static constexpr float k_visualBodyLeanSmoothingSpeed = 2.0f;
    // A sine, as ShowSlide computes it: 0.1 is an angle of about 5.7 degrees between heading and
    // motion.
    static constexpr float k_sidewaysThresholdForAnalytic = 0.1f;

    RaceCar();
    ~RaceCar() override;
    static void Describe(Fields<RaceCar>& a_fields);

    void SetupPlayerCar(Vec3 a_position, Quat a_rotation, const CarStatUpgradesData& a_upgrades);
    void SetupAICar(Vec3 a_position, Quat a_rotation, const CarStatUpgradesData& a_upgrades, DrivingStyle a_style,
                    int a_difficulty);
    using RaceCarBase::ResetCar;
    // Also resets the simulation, recording and revolutions. The two-argument overload touches
    // only the timer, the finish flag and the transform.
    void ResetCar(Vec3 a_position, Quat a_rotation, const CarStatUpgradesData& a_upgrades);
    /// Shows the car beside the racing line, which it then eases on to.
    void SimulateRaceStartPosition();

    // Each racing step replaces the stored callback with a_onFinished, so it has to be passed
    // every time; leaving it out once clears it.
    void UpdateCarPhysics(float a_deltaTime, const RaceTrack& a_track, bool a_racing, Callback<> a_onFinished = {});
    /// Gives the spin-out risk from there with the throttle released.
    float RewindCarPhysics(float a_deltaTime, const RaceTrack& a_track);
    // Holds until it is changed or the car is reset.
    void SetThrottle(bool a_throttle) { m_throttle = a_throttle; }
    float GetSpinOutRiskScore() const { return m_carSim->GetSpinOutRiskScore(); }
    void OnRaceStart(RoadSurfaceType a_startSurface);
    void OnFinishedRace() override;
    void FadeOutCarAudio();
    void FadeInCarAudio();

    void CalculateEngineRPM(RaceState a_raceState);
    // Neither this nor ChangeDownGear checks the range. RevInGear asks only for gears that exist,
    // and other callers have to do the same.
    void ChangeUpGear() { ChangeGear(1); }
    void ChangeDownGear() { ChangeGear(-1); }
    static void OnTriggerEnter(const SceneObject& a_other) { LogPropContact("Trigger", a_other); }
    static void OnCollisionEnter(const SceneObject& a_other) { LogPropContact("Collision", a_other); }

    const std::string& CarName() const { return m_carName; }
    void SetCarName(std::string a_name) { m_carName = std::move(a_name); }
    bool IsPlayerCar() const { return m_isPlayerCar; }
    // Set this before the car starts: OnStart reads it to switch on and detach the body and to
    // make the wheel effects.
    void SetIsPlayerCar(bool a_isPlayerCar) { m_isPlayerCar = a_isPlayerCar; }
    EngineType CarEngineType() const { return m_engineType; }
    int GetStatOfUpgradeType(UpgradeType a_type) const;

    // The base stats; they are written through CarBaseStats.
    int PowerStat() const { return m_powerStat; }
    int TopSpeedStat() const { return m_topSpeedStat; }
    int BrakingStat() const { return m_brakingStat; }
    int TractionStat() const { return m_tractionStat; }
    int SuspensionStat() const { return m_suspensionStat; }
    int WipersStat() const { return m_wipersStat; }
    int OffroadStat() const { return m_offroadStat; }

    // With upgrades and boosts; 0 until the car is set up.
    float PowerStatRace() const { return m_carSim->PowerStatRace(); }
    float TopSpeedStatRace() const { return m_carSim->TopSpeedStatRace(); }
    float BrakingStatRace() const { return m_carSim->BrakingStatRace(); }
    float TractionStatRace() const { return m_carSim->TractionStatRace(); }
    float SuspensionStatRace() const { return m_carSim->SuspensionStatRace(); }
    float WipersStatRace() const { return m_carSim->WipersStatRace(); }
    float OffroadStatRace() const { return m_carSim->OffroadStatRace(); }

    /// As of the last step; the transform is already on its way to the next.
    const CarStateData& CurrentCarState() const { return m_carSim->CurrentCarState(); }
    Vec3 PhysicsPosition() const { return CurrentCarState().physicsPosition; }
    Quat PhysicsRotation() const { return CurrentCarState().physicsRotation; }
    float Speed() const { return CurrentCarState().speed; }
    float SpeedMPH() const { return Speed() * k_mphPerMetrePerSecond; }
    int Lap() const { return CurrentCarState().lap; }
    int CurrentTrackSegmentIndex() const { return CurrentCarState().currentSegmentIndex; }
    // Views rather than copies. SetupPlayerCar and SetupAICar replace the simulation, so do not
    // keep these across a setup.
    std::span<const Vec3> CarSimPositions() const { return m_carSim->CarSimPositions(); }
    std::span<const Quat> CarSimRotation() const { return m_carSim->CarSimRotation(); }
    const std::vector<bool>& CarSimPenaltyStates() const { return m_carSim->CarSimPenaltyStates(); }

    bool Throttle() const { return m_throttle; }
    bool IsRewinding() const { return m_isRewinding; }
    // Taken from the displayed position in each frame of the race and after it; 0 from a reset
    // until then.
    float TrackDistance() const { return m_trackDistance; }
    float TrackDistance01() const { return m_trackDistance01; }
    // Seconds spent above k_sidewaysThresholdForAnalytic since the race started.
    float TimeSpentSideways() const { return m_timeSpentSideways; }
    // This and the next getter need the config data, which a car on show may lack.
    float DriftAngleMultiplier() const { return m_configData->DriftAngleMultiplier(); }
    float SpinOutDriftAngleTrigger() const { return m_configData->SpinOutDriftAngleTrigger(); }
    const GhostReplayData& GhostCarReplayData() const { return m_ghostReplayData; }
    // Null until a reset has found one on the car's object.
    ICarAudio* AudioComponent() const;
    const std::vector<Handle<TrailRenderer>>& TireMarkRenderers() const { return m_tireMarkRenderers; }
    void SetTireMarkRenderers(std::vector<Handle<TrailRenderer>> a_trails) {
        m_tireMarkRenderers = std::move(a_trails);
    }

    Multicast<> OnGearChange;
    // This and the two below come from the simulation's racing steps. Rewinding passes it no
    // listeners, so it raises none of them.
    Multicast<RoadSurfaceType> OnRoadSurfaceChange;
    Multicast<> OnSpunOut;
    Multicast<> OnGoodCornerEvent;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void FindParts();
    void ListenToSimulation();
    void OnLapCompleted();
    void ChangeGear(int a_gears);
    void OnTouched(const Contact& a_contact);
    static void LogPropContact(std::string_view a_kind, const SceneObject& a_other);

    void AimDisplayAt(const CarMotionData& a_next);
    void ShowPedals(bool a_braking, bool a_throttle);
    void MakeWheelEffects();
    void TurnWheels();
    void PlaceBetweenSteps(const RaceTrack* a_track);
    void LeanBody(Vec3 a_target);
    void ShowSlide(RaceState a_raceState);
    // A null material leaves the current one in place.
    void ResetTyreMarks(const Asset<Material>& a_material);
    void UpdateTireMarks(float a_sideways);

    Asset<const BaseCarConfigData> m_configData;  ///< default: the game's
    Handle<Transform> m_steeringTargetMarker;
    EngineType m_engineType = EngineType::V4;
    std::string m_carName;
    std::vector<Handle<TrailRenderer>> m_tireMarkRenderers;
    // These are slips as sines. With 0.1 and 0.3, a slip of 0.2 gives half strength.
    float m_wheelDriftEmissionStartSlip = 0.1f;  ///< the wheels' effects fade in between these two
    float m_wheelDriftEmissionEndSlip = 0.3f;
    // The limits apply after scaling, in both directions.
    Vec2 m_visualBodyLeanMax{5.0f, 8.0f};  ///< degrees of pitch and roll
    Vec2 m_visualBodyLeanScale{10.0f, 15.0f};
    float m_startPositionDistanceFromPlayer = 1.4f;
    float m_timeToLerpToTruePosition = 6.0f;

    Handle<RaceManager> m_raceManager;
    std::array<Handle<Transform>, 4> m_wheels;  ///< in CarWheel's order
    Handle<Transform> m_visualBody;
    std::vector<Handle<IBrakeLight>> m_brakelights;
    std::vector<Handle<IExhaustFlame>> m_exhaustFlames;
    Handle<ICarAudio> m_audioComponent;
    std::unique_ptr<WheelEffects> m_wheelEffects;  ///< on the player's car only

    // Never null: a plain simulation is there from construction, so the getters that read through
    // it work before setup.
    std::unique_ptr<RaceCarSim> m_carSim = std::make_unique<RaceCarSim>();
    RaceCarSim::StepListeners m_stepListeners;
    Callback<> m_onFinished;
    // Source of the states that a rewind restores, and of the limit it puts on the race timer.
    GhostReplayData m_ghostReplayData;
    bool m_isPlayerCar = false;
    bool m_throttle = false;
    bool m_isRewinding = false;

    // The far end of the blend in PlaceBetweenSteps, with the rotation and drift below; the near
    // end is CurrentCarState().
    Vec3 m_nextPhysicsPosition;
    Quat m_nextPhysicsRotation;
    float m_nextDrift = 0.0f;
    // Scaled time, so that the blend stops when the scaled clock does.
    double m_lastStepTime = 0.0;
    float m_trackDistance = 0.0f;
    float m_trackDistance01 = 0.0f;
    // Seconds left of easing on to the line. It runs on below 0, where it has no effect.
    float m_startPositionTimer = 0.0f;
    float m_timeSpentSideways = 0.0f;
    float m_wheelRoll = 0.0f;           ///< degrees
    float m_wheelSteeringAngle = 0.0f;  ///< degrees
    float m_carAngleDelta = 0.0f;       ///< degrees that the heading turned in the last step
    // Kept from step to step to measure how far the heading turned.
    Vec3 m_previousForwardVector;
    Vec3 m_visualBodyLean;
    // The model's own yaw, kept because LeanBody overwrites the whole local rotation.
    float m_visualBodyStartRotationY = 0.0f;
};
