#pragma once

#include "engine/animation/cameras/CameraBrain.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/animation/timeline/TimelinePlayer.h"
#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"
#include "race/host/IRaceCameras.h"
#include "race/track/RoadSurfaceType.h"

class Camera;
class RaceTrack;

/// The race's camera rig: an intro shot and five cameras to choose from, all of which watch two points that it keeps
/// with the player's car.
class CameraController final : public Component, public IRaceCameras {
public:
    NESTED_ENUM(CameraState, intro, racing);

    static void Describe(Fields<CameraController>& a_fields);

    /// Only the first call counts.
    void Init();
    void SetPlayerCar(RaceCar& a_car) override;
    void SetCameraType(CameraType a_type) override;
    void SetCamera(VirtualCamera* a_camera);
    /// Aerial for a camera that is none of the five.
    CameraType GetCameraType(const VirtualCamera* a_camera) const;
    void OnCountdownStart() override;
    /// Both are the aerial camera's.
    void SetCameraFollowOffset(Vec3 a_offset) override;
    void SetCameraLookAtOffset(Vec3 a_offset) override;
    void SetCameraShake(float a_amplitude);
    void EmitMudSplatter(ScreenSplat a_splat, float a_seconds) override;

    /// After the cars have placed themselves.
    int ExecutionOrder() const override { return 100; }

private:
    void OnStart() override { Init(); }
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    void OnRoadSurfaceTypeChanged(RoadSurfaceType a_surface);
    VirtualCamera* CameraOf(CameraType a_type) const;
    Vec3 SpringFollowCamera(Vec3 a_target, float a_deltaTime);
    void EndIntroIfOver();
    void PlaceTargets();
    void Scrub(TimelinePlayer* a_director) const;
    /// False when there is no track to frame.
    bool FrameRoadAhead();
    /// From the car to the middle of the road ahead, in shares of the screen.
    Vec2 ScreenOffsetToRoad(const RaceTrack& a_track, const Camera& a_camera) const;
    void UpdateShake();

    Handle<CameraBrain> m_brain;
    Handle<VirtualCamera> m_introCamera;
    Handle<TimelinePlayer> m_introCameraDirector;
    Handle<VirtualCamera> m_aerialCamera;
    Handle<VirtualCamera> m_animatedCamera;
    Handle<TimelinePlayer> m_animatedCameraDirector;
    Handle<VirtualCamera> m_animatedCameraB;
    Handle<TimelinePlayer> m_animatedCameraDirectorB;
    Handle<VirtualCamera> m_followCamera;
    Handle<VirtualCamera> m_framingCamera;
    Vec2 m_framingCameraViewport{0.8f, 0.1f};  ///< share of the screen that the framed road may span
    Vec2 m_framingCameraOffset;                ///< share of the screen
    float m_framingCameraSmoothing = 5.0f;     ///< per second
    bool m_useSpringDamping = false;
    float m_stiffnessHorizontal = 500.0f;
    float m_stiffnessVertical = 500.0f;
    float m_aimSpring = 0.0f;  ///< share of the follow target's bounce that the aim takes over
    float m_damping = 30.0f;
    float m_verticalOffsetFactor = 0.1f;  ///< metres of climb per metre that the spring lags
    Handle<Transform> m_cameraFollowTarget;
    Handle<Transform> m_cameraLookAtTarget;

    Handle<VirtualCamera> m_currentCamera;
    Handle<RaceCar> m_playerCar;
    CameraState m_currentCameraState = CameraState::intro;
    CameraType m_currentCameraType = CameraType::aerial;
    Vec3 m_springFixedPos;
    Vec3 m_targetFixedPos;
    Vec3 m_cameraVelocity;
    bool m_resetSpring = false;
    bool m_wasUsingSpring = false;
    float m_cameraShake = 0.0f;
    float m_cameraShakeCurrent = 0.0f;
    bool m_initialised = false;
};
