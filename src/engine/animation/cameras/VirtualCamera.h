#pragma once

#include "engine/animation/cameras/CameraPose.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

/// A shot that a CameraBrain can show. It draws nothing itself. The CameraStages on its object move and turn it;
/// without any it stays where its transform is.
class VirtualCamera final : public Component {
public:
    static void Describe(Fields<VirtualCamera>& a_fields);

    int Priority() const { return m_priority; }
    void SetPriority(int a_priority) { m_priority = a_priority; }
    /// The time that the brain takes to come to this shot; 0 is a cut.
    float BlendSeconds() const { return m_blendSeconds; }

    Transform* Follow() const { return m_follow.Get(); }
    void SetFollow(Transform* a_target) { m_follow = a_target; }
    Transform* LookAt() const { return m_lookAt.Get(); }
    void SetLookAt(Transform* a_target) { m_lookAt = a_target; }

    /// As of the last frame's camera phase.
    const CameraPose& Pose() const { return m_pose; }

private:
    friend class VirtualCameras;

    void OnEnable() override;
    void OnDisable() override;

    void UpdatePose(float a_seconds, float a_aspect);

    int m_priority = 0;
    float m_blendSeconds = 1.0f;
    float m_fieldOfView = 40.0f;  ///< vertical, degrees
    Handle<Transform> m_follow;
    Handle<Transform> m_lookAt;

    CameraPose m_pose;
    bool m_settled = false;  ///< false until the first frame after being enabled, which ignores all damping
};
