// How a RaceCar shows its simulation.

#include <algorithm>
#include <cctype>
#include <ranges>

#include "engine/render/Camera.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/scene/Time.h"
#include "race/car/RaceCar.h"
#include "race/car/WheelEffects.h"
#include "race/host/CarEffects.h"
#include "race/host/RaceSound.h"
#include "race/session/RaceManager.h"

namespace {

// In lower case, because NameContains lowers only the object's name, and in CarWheel's order,
// because the index picks the slot in m_wheels.
constexpr std::array<std::string_view, 4> k_wheelNames{"wheelfl", "wheelfr", "wheelrl", "wheelrr"};
constexpr std::size_t k_frontWheels = 2;
// A wheel 0.6 across makes one full turn for about 1.88 of distance.
constexpr float k_wheelCircumference = 0.6f * k_pi;
constexpr float k_steeringGain = 4.0f;  ///< degrees of lock for each degree that the car turns in a step
constexpr float k_fullLock = 45.0f;
// A sine: sliding at about 8.6 degrees or more leaves marks.
constexpr float k_tireMarkSideways = 0.15f;
constexpr float k_wheelSpinSeconds = 2.0f;  ///< before the start

bool NameContains(const SceneObject& a_object, std::string_view a_lowerCase) {
    // Taken as unsigned char, since tolower is undefined for negative values other than EOF.
    const auto lower = [](unsigned char a_letter) { return std::tolower(a_letter); };
    return !std::ranges::search(a_object.Name(), a_lowerCase, {}, lower).empty();
}

}  // namespace

void RaceCar::FindParts() {
    // A template's copy named "Coupe(Clone)" gives "Body Pivot/Coupe". Without the suffix find
    // returns npos, and substr then keeps the whole name.
    const std::string model = "Body Pivot/" + Name().substr(0, Name().find("(Clone)"));
    if (const SceneObject* wheels = Object().FindChild(model + "/VisualWheels")) {
        // Only the first four children are looked at. A wheel that is not found leaves its handle
        // empty, and TurnWheels passes over it.
        for (const auto& child : wheels->Children() | std::views::take(m_wheels.size())) {
            for (std::size_t wheel = 0; wheel < m_wheels.size(); ++wheel) {
                if (NameContains(*child, k_wheelNames[wheel])) m_wheels[wheel] = child->GetTransform();
            }
        }
    }
    if (const SceneObject* body = Object().FindChild(model + "/VisualBody")) {
        m_visualBody = body->GetTransform();
        m_visualBodyStartRotationY = ToEuler(m_visualBody->LocalRotation()).y;
    }
    for (IBrakeLight* light : GetComponentsInChildren<IBrakeLight>()) m_brakelights.emplace_back(light);
    for (IExhaustFlame* flame : GetComponentsInChildren<IExhaustFlame>(true)) m_exhaustFlames.emplace_back(flame);
}

void RaceCar::AimDisplayAt(const CarMotionData& a_next) {
    m_nextPhysicsPosition = a_next.physicsPosition;
    m_nextPhysicsRotation = a_next.physicsRotation;
    m_nextDrift = a_next.drift;
    // Restarts the blend: PlaceBetweenSteps measures its fraction from this moment.
    m_lastStepTime = Time::Scaled();
}

void RaceCar::ShowPedals(bool a_braking, bool a_throttle) {
    for (const Handle<IBrakeLight>& light : m_brakelights) {
        if (light) light->Enable(a_braking);
    }
    for (const Handle<IExhaustFlame>& flame : m_exhaustFlames) {
        if (flame) flame->SetEmit(a_throttle);
    }
}

void RaceCar::TurnWheels() {
    // Rewinding rolls the wheels backwards, as the speed itself does not change sign for it.
    const float rolled = (m_isRewinding ? -Speed() : Speed()) * Time::Delta();
    // A positive turn about the right axis takes the top of the wheel forwards.
    m_wheelRoll = Repeat(m_wheelRoll + rolled / k_wheelCircumference * 360.0f, 360.0f);
    // A turn of 2 degrees in a step aims for 8 degrees of lock. The small weight lets the wheels
    // creep towards that, which smooths out single steps.
    m_wheelSteeringAngle =
        Clamp(Lerp(m_wheelSteeringAngle, k_steeringGain * m_carAngleDelta, Time::Delta()), -k_fullLock, k_fullLock);

    const Quat roll = AngleAxis(m_wheelRoll, k_right);
    for (std::size_t wheel = 0; wheel < m_wheels.size(); ++wheel) {
        if (!m_wheels[wheel]) continue;
        // The roll is applied first and the steering on top, so the axle turns with the wheel.
        m_wheels[wheel]->SetLocalRotation(wheel < k_frontWheels ? Yaw(m_wheelSteeringAngle) * roll : roll);
    }
}

void RaceCar::OnLateUpdate() {
    const RaceState raceState = m_raceManager ? m_raceManager->CurrentState() : RaceState::Idle;
    // In other states the transform is left alone, which keeps the pose and side offset given
    // before the start. The manager cannot be null inside, since without one the state is Idle.
    if (raceState == RaceState::Racing || raceState == RaceState::RaceOver) {
        PlaceBetweenSteps(m_raceManager->CurrentTrack());
    }
    CalculateEngineRPM(raceState);
    LeanBody({});
    // Runs after the placing, because it measures the slip against the drift pivot that has just
    // been turned.
    ShowSlide(raceState);
}

void RaceCar::PlaceBetweenSteps(const RaceTrack* a_track) {
    const CarStateData& state = CurrentCarState();
    // 0 right after a step and 1 a full fixed step later; halfway between, the car is drawn midway
    // between the two states.
    const float fraction = static_cast<float>(Time::Scaled() - m_lastStepTime) / Time::k_fixedDelta;
    const Quat rotation = Nlerp(state.physicsRotation, m_nextPhysicsRotation, fraction);
    Vec3 position = Lerp(state.physicsPosition, m_nextPhysicsPosition, fraction);
    if (m_startPositionTimer > 0.0f) {
        // With the defaults the offset is 1.4 * 3 / 6 = 0.7 when 3 of the 6 seconds are left, and
        // it reaches 0 without a jump.
        position += rotation * k_right *
                    (m_startPositionDistanceFromPlayer * m_startPositionTimer / m_timeToLerpToTruePosition);
    }
    m_startPositionTimer -= Time::Delta();
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(rotation);
    ShowDrift(Lerp(state.drift, m_nextDrift, fraction) * DriftAngleMultiplier());

    // Without a track both distances keep their last values.
    if (!a_track) return;
    m_trackDistance = a_track->GetTrackDistanceFromPosition(position, state.currentSegmentIndex);
    m_trackDistance01 = m_trackDistance / a_track->TrackLength();
}

void RaceCar::LeanBody(Vec3 a_target) {
    if (!m_visualBody) return;
    m_visualBodyLean = Lerp(m_visualBodyLean, a_target, k_visualBodyLeanSmoothingSpeed * Time::Delta());
    // The z part becomes pitch with its sign turned, and the x part roll. With the defaults, a z
    // of 0.2 gives -2 degrees, and a z of 1 gives -10, held at -5.
    const Vec2 lean = glm::clamp(Vec2(-m_visualBodyLean.z, m_visualBodyLean.x) * m_visualBodyLeanScale,
                                 -m_visualBodyLeanMax, m_visualBodyLeanMax);
    m_visualBody->SetLocalRotation(FromEuler({lean.x, 0.0f, lean.y}) * Yaw(m_visualBodyStartRotationY));
}

void RaceCar::ShowSlide(RaceState a_raceState) {
    const Transform& body = DriftPivot() ? *DriftPivot() : GetTransform();
    // The sine of the angle between heading and motion, positive when the car slides to its right.
    // The clamp takes off rounding beyond 1.
    const float slip = Clamp(glm::dot(body.Right(), Normalized(CurrentCarState().velocity)), -1.0f, 1.0f);
    const float sideways = std::abs(slip);

    if (m_wheelEffects) {
        const float alpha = InverseLerp(m_wheelDriftEmissionStartSlip, m_wheelDriftEmissionEndSlip, sideways);
        // The countdown state comes only from a manager, so it is there to be asked for its timer.
        const bool aboutToStart = a_raceState == RaceState::Countdown && Approximately(m_raceTimer, 0.0f) &&
                                  m_raceManager->CountdownTimer() < k_wheelSpinSeconds;
        // Without a main camera the strength is 0, however far the car slides.
        m_wheelEffects->Update(CurrentCarState().currentSurfaceType, Camera::Main() ? alpha : 0.0f, aboutToStart, slip);
    }
    if (m_isPlayerCar && a_raceState == RaceState::Racing) {
        UpdateTireMarks(sideways);
        if (m_audioComponent) m_audioComponent->UpdateCarSkidAudio(sideways, m_isRewinding);
    }
    // Counted for every car and in every state, not just for the player's in the race.
    if (sideways > k_sidewaysThresholdForAnalytic) m_timeSpentSideways += Time::Delta();
}

void RaceCar::ResetTyreMarks(const Asset<Material>& a_material) {
    for (const Handle<TrailRenderer>& trail : m_tireMarkRenderers) {
        if (!trail) continue;
        if (a_material) trail->SetSharedMaterial(a_material);
        trail->SetEmitting(false);
    }
}

void RaceCar::UpdateTireMarks(float a_sideways) {
    const bool marks = a_sideways >= k_tireMarkSideways;
    for (const Handle<TrailRenderer>& trail : m_tireMarkRenderers) {
        // Set only on a change, so a trail that is already right is not touched in each frame.
        if (trail && trail->IsEmitting() != marks) trail->SetEmitting(marks);
    }
}
