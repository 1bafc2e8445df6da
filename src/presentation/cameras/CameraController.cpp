/*
 * Chooses which virtual camera is in charge by raising and lowering priorities, and moves the
 * targets and offsets those cameras use. SetCameraType selects a camera, and OnCountdownStart puts
 * the intro camera above it until its timeline stops. OnFixedUpdate advances a spring that trails
 * the car's physics position; OnLateUpdate then turns its lag into target positions, scrubs the
 * animated cameras along the track, frames the road and eases the shake. Without a player car, the
 * late update only watches for the end of the intro.
 */
#include "presentation/cameras/CameraController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/cameras/CameraStages.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "presentation/cameras/RoadFraming.h"
#include "presentation/rendering/CameraSettings.h"
#include "race/car/RaceCar.h"
#include "race/session/RaceManager.h"
#include "race/track/RaceTrack.h"

REGISTER_TYPE(CameraController);

namespace {

// A camera selected during the countdown rises to 10, still below the intro's 100, and so takes
// over once EndIntroIfOver has put the intro back to 0.
constexpr int k_standbyPriority = 0;
constexpr int k_selectedPriority = 10;
constexpr int k_introPriority = 100;

// The framing starts near the car, and has opened out after the first metres.
constexpr float k_framingShareAtStart = 0.25f;
constexpr float k_framingOpenDistance = 6.0f;

// Null both for an empty handle and for an object without the component, so callers need one test
// for either case.
template <class T, class Owner>
T* PartOf(const Handle<Owner>& a_owner) {
    return a_owner ? a_owner->template GetComponent<T>() : nullptr;
}

void Watch(const Handle<VirtualCamera>& a_camera, const Handle<Transform>& a_follow,
           const Handle<Transform>& a_lookAt) {
    if (!a_camera) return;
    a_camera->SetFollow(a_follow.Get());
    a_camera->SetLookAt(a_lookAt.Get());
}

Vec3 Horizontal(Vec3 a_vector) {
    return {a_vector.x, 0.0f, a_vector.z};
}

}  // namespace

void CameraController::Describe(Fields<CameraController>& a_fields) {
    a_fields.Base<Component>().FIELD(m_brain).FIELD(m_introCamera).FIELD(m_introCameraDirector).FIELD(m_aerialCamera);
    a_fields.FIELD(m_animatedCamera).FIELD(m_animatedCameraDirector);
    a_fields.FIELD(m_animatedCameraB).FIELD(m_animatedCameraDirectorB).FIELD(m_followCamera).FIELD(m_framingCamera);
    a_fields.FIELD(m_framingCameraViewport).FIELD(m_framingCameraOffset).FIELD(m_framingCameraSmoothing);
    a_fields.FIELD(m_useSpringDamping).FIELD(m_stiffnessHorizontal).FIELD(m_stiffnessVertical).FIELD(m_aimSpring);
    a_fields.FIELD(m_damping).FIELD(m_verticalOffsetFactor).FIELD(m_cameraFollowTarget).FIELD(m_cameraLookAtTarget);
}

void CameraController::Init() {
    // SetCamera and OnCountdownStart both call this, and whichever is first does the work. A
    // second pass would put the selected camera back on standby.
    if (std::exchange(m_initialised, true)) return;
    Watch(m_aerialCamera, m_cameraFollowTarget, m_cameraFollowTarget);
    Watch(m_followCamera, m_cameraFollowTarget, m_cameraLookAtTarget);
    Watch(m_introCamera, m_cameraFollowTarget, m_cameraLookAtTarget);
    for (VirtualCamera* camera : GetComponentsInChildren<VirtualCamera>(true)) {
        camera->Object().SetActive(true);
        camera->SetPriority(k_standbyPriority);
    }
}

void CameraController::SetPlayerCar(RaceCar& a_car) {
    // Leaves one subscription at a time, so a former car no longer drives the shake and setting
    // the same car twice does not subscribe twice.
    if (m_playerCar) m_playerCar->OnRoadSurfaceChange.RemoveAll(this);
    m_playerCar = a_car;
    a_car.OnRoadSurfaceChange.Add(this, &CameraController::OnRoadSurfaceTypeChanged);
}

VirtualCamera* CameraController::CameraOf(CameraType a_type) const {
    switch (a_type) {
        case CameraType::aerial: return m_aerialCamera.Get();
        case CameraType::animated: return m_animatedCamera.Get();
        case CameraType::animatedB: return m_animatedCameraB.Get();
        case CameraType::follow: return m_followCamera.Get();
        case CameraType::framing: return m_framingCamera.Get();
    }
    return nullptr;
}

CameraController::CameraType CameraController::GetCameraType(const VirtualCamera* a_camera) const {
    for (const CameraType type : EnumValues<CameraType>()) {
        // Without the null test, a null argument would match the first type whose camera is not
        // assigned. No match gives aerial, as a real aerial camera does.
        if (a_camera && CameraOf(type) == a_camera) return type;
    }
    return CameraType::aerial;
}

void CameraController::SetCameraType(CameraType a_type) {
    SetCamera(CameraOf(a_type));
    // OnLateUpdate goes by this type when it decides which timeline to scrub and whether to frame
    // the road.
    m_currentCameraType = a_type;
}

void CameraController::SetCamera(VirtualCamera* a_camera) {
    if (!a_camera || !m_brain) return;
    Init();
    if (m_currentCamera != a_camera) {
        a_camera->SetPriority(k_selectedPriority);
        if (m_currentCamera) {
            m_currentCamera->SetPriority(k_standbyPriority);
        } else {
            // So that it starts in place instead of easing there.
            a_camera->Object().SetActive(false);
            a_camera->Object().SetActive(true);
        }
    }
    m_currentCamera = a_camera;
    // Comes after the assignment because it acts on m_currentCamera: the new camera takes over the
    // shake at its present strength.
    SetCameraShake(m_cameraShakeCurrent);
}

void CameraController::OnCountdownStart() {
    Init();
    if (m_introCamera) m_introCamera->SetPriority(k_introPriority);
    if (m_introCameraDirector) {
        m_introCameraDirector->SetTime(0.0f);
        m_introCameraDirector->Play();
    }
    m_currentCameraState = CameraState::intro;
    // The next fixed step that uses the spring places it on the car, so it does not sweep in from
    // where it last was.
    m_resetSpring = true;
    m_cameraShake = m_cameraShakeCurrent = 0.0f;
}

void CameraController::SetCameraFollowOffset(Vec3 a_offset) {
    // Acts on the aerial camera alone, whichever camera is selected.
    if (auto* body = PartOf<FollowBody>(m_aerialCamera)) body->SetFollowOffset(a_offset);
}

void CameraController::SetCameraLookAtOffset(Vec3 a_offset) {
    if (auto* composer = PartOf<AimComposer>(m_aerialCamera)) composer->SetTrackedObjectOffset(a_offset);
}

void CameraController::SetCameraShake(float a_amplitude) {
    if (auto* noise = PartOf<CameraNoise>(m_currentCamera)) noise->SetAmplitude(a_amplitude);
}

void CameraController::EmitMudSplatter(ScreenSplat a_splat, float a_seconds) {
    if (auto* settings = PartOf<CameraSettings>(m_brain)) settings->EmitMudSplatter(a_splat, a_seconds);
}

void CameraController::OnRoadSurfaceTypeChanged(RoadSurfaceType a_surface) {
    // Sets only the goal; UpdateShake moves the current amplitude towards it.
    m_cameraShake = a_surface == RoadSurfaceType::TrackBumps ? 1.0f : 0.0f;
}

void CameraController::OnFixedUpdate() {
    if (!m_playerCar) return;
    // Switching the spring on or off asks for a reset. While it is off the request stays pending,
    // so the spring starts from the car and not from a stale position.
    if (std::exchange(m_wasUsingSpring, m_useSpringDamping) != m_useSpringDamping) m_resetSpring = true;
    if (!m_useSpringDamping) return;
    m_targetFixedPos = m_playerCar->PhysicsPosition();
    m_springFixedPos = m_resetSpring ? m_targetFixedPos : SpringFollowCamera(m_targetFixedPos, Time::k_fixedDelta);
    m_resetSpring = false;
}

Vec3 CameraController::SpringFollowCamera(Vec3 a_target, float a_deltaTime) {
    const Vec3 stiffness{m_stiffnessHorizontal, m_stiffnessVertical, m_stiffnessHorizontal};
    // The velocity is updated first and the new one moves the spring. With stiffness 100, damping
    // 10 and a step of 0.02, a spring at rest 1 m behind gains 2 m/s and moves 0.04 m.
    m_cameraVelocity += (-stiffness * (m_springFixedPos - a_target) - m_cameraVelocity * m_damping) * a_deltaTime;
    return m_springFixedPos + m_cameraVelocity * a_deltaTime;
}

void CameraController::OnLateUpdate() {
    EndIntroIfOver();
    if (!m_playerCar) return;
    // After the finish the targets stay where they were last placed, while the car may drive on.
    if (!m_playerCar->IsFinished()) PlaceTargets();
    if (m_currentCameraType == CameraType::animated) Scrub(m_animatedCameraDirector.Get());
    if (m_currentCameraType == CameraType::animatedB) Scrub(m_animatedCameraDirectorB.Get());
    // With no track to frame, the shake is left as it is for this frame too.
    if (m_currentCameraType == CameraType::framing && !FrameRoadAhead()) return;
    UpdateShake();
}

void CameraController::EndIntroIfOver() {
    if (m_currentCameraState != CameraState::intro) return;
    // Without a director there is nothing to wait for, so the intro ends at the next late update.
    if (m_introCameraDirector && m_introCameraDirector->IsPlaying()) return;
    if (m_introCamera) m_introCamera->SetPriority(k_standbyPriority);
    m_currentCameraState = CameraState::racing;
}

void CameraController::PlaceTargets() {
    const Transform& car = m_playerCar->GetTransform();
    // The spring moves in fixed steps; its lag is carried over to where the car is drawn.
    const Vec3 lag = m_useSpringDamping ? m_springFixedPos - m_targetFixedPos : Vec3();
    // The further the spring trails horizontally, the higher the follow point: a lag of 3 m with a
    // factor of 0.5 lifts it by 1.5 m. With the spring off the lag is zero and the point sits on
    // the car.
    const Vec3 follow = car.Position() + lag + k_up * glm::length(Horizontal(lag)) * m_verticalOffsetFactor;
    if (m_cameraFollowTarget) {
        m_cameraFollowTarget->SetPosition(follow);
        m_cameraFollowTarget->SetRotation({});
    }
    if (m_cameraLookAtTarget) {
        // Raises the aim along the car's own up axis by a share of the follow point's height in
        // the car's space: a height of 1.5 with m_aimSpring at 0.4 gives 0.6.
        m_cameraLookAtTarget->SetPosition(car.Position() +
                                          car.Up() * car.InverseTransformPoint(follow).y * m_aimSpring);
        m_cameraLookAtTarget->SetRotation(car.Rotation());
    }
}

void CameraController::Scrub(TimelinePlayer* a_director) const {
    if (!a_director) return;
    // The car's progress sets the time, not the clock: at 0.5 a timeline of 20 seconds stands at
    // 10, and it holds still when the car does.
    a_director->SetTime(m_playerCar->TrackDistance01() * a_director->Duration());
    a_director->Evaluate();
}

// False only when there is no manager or track. A missing body or camera gives true, so the shake
// still runs.
bool CameraController::FrameRoadAhead() {
    const auto* manager = m_playerCar->GetComponentInParent<RaceManager>();
    const RaceTrack* track = manager ? manager->CurrentTrack() : nullptr;
    if (!track) return false;
    auto* body = PartOf<FramingBody>(m_framingCamera);
    const auto* camera = PartOf<Camera>(m_brain);
    if (!body || !camera) return true;

    Transform& framing = m_framingCamera->GetTransform();
    const Vec3 angles = ToEuler(framing.Rotation());
    // Only the heading follows the track; the pitch and roll set on the camera are kept.
    framing.SetRotation(FromEuler({angles.x, track->CameraRotation(), angles.z}));

    const Vec2 share = ScreenOffsetToRoad(*track, *camera) + m_framingCameraOffset;
    // The width of the view at the camera's distance, which turns screen shares into world units.
    // At distance 10, a field of view of 60 degrees and an aspect of 1.5 it is about 17.3.
    const float worldWidth =
        2.0f * body->CameraDistance() * std::tan(camera->FieldOfView() * k_degToRad / 2.0f) * camera->Aspect();
    // Flattened and normalised again, so that a tilted camera neither shortens the offset nor
    // lifts it off the horizontal plane.
    const Vec3 right = Normalized(Horizontal(camera->GetTransform().Right()));
    const Vec3 offset = (right * share.x + glm::cross(right, k_up) * share.y) * worldWidth;
    // Grows with the distance driven: a quarter of the offset at 0 m, 0.625 of it at 3 m and all
    // of it at 6 m.
    const Vec3 goal =
        Lerp(offset * k_framingShareAtStart, offset, m_playerCar->TrackDistance() / k_framingOpenDistance);
    // Covers a share of the remaining way each frame, so a jump in the goal does not become a jump
    // of the picture.
    body->SetTrackedObjectOffset(Lerp(body->TrackedObjectOffset(), goal, Time::Delta() * m_framingCameraSmoothing));
    return true;
}

Vec2 CameraController::ScreenOffsetToRoad(const RaceTrack& a_track, const Camera& a_camera) const {
    const auto distances =
        RoadFraming::SampleDistances(m_playerCar->TrackDistance(), a_track.TrackLength(), a_track.IsTrackLooped());
    RoadFraming::Samples<Vec2> samples;
    // The points are projected through the camera as it stands now, and the depth is dropped since
    // only the place on screen counts.
    std::ranges::transform(distances, samples.begin(), [&](float a_distance) {
        return Vec2(a_camera.WorldToViewport(a_track.GetPositionFromTrackDistance(a_distance)));
    });
    return RoadFraming::OffsetToCentre(samples, m_framingCameraViewport);
}

void CameraController::UpdateShake() {
    // By the time since start-up, not the frame's: the shake snaps on and off with the bumps.
    m_cameraShakeCurrent = Lerp(m_cameraShakeCurrent, m_cameraShake, 10.0f * static_cast<float>(Time::Unscaled()));
    SetCameraShake(m_cameraShakeCurrent);
}
