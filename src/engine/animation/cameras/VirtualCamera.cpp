/*
 * Each frame builds a camera's pose anew from its transform and lets the enabled stages on the
 * same object change it in turn. An enabled camera stands in the list of VirtualCameras, whose
 * camera phase calls UpdatePose. The pose that body and aim leave is written back to the
 * transform, so the next frame starts from there.
 */
#include "engine/animation/cameras/VirtualCamera.h"

#include <utility>
#include <vector>

#include "engine/animation/cameras/CameraStages.h"
#include "engine/animation/cameras/VirtualCameras.h"
#include "engine/scene/SceneObject.h"

REGISTER_TYPE(VirtualCamera);

void VirtualCamera::Describe(Fields<VirtualCamera>& a_fields) {
    a_fields.Base<Component>()
        .FIELD(m_priority)
        .FIELD(m_blendSeconds)
        .FIELD(m_fieldOfView)
        .FIELD(m_follow)
        .FIELD(m_lookAt);
}

void VirtualCamera::OnEnable() {
    m_settled = false;
    VirtualCameras::Current().m_cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(VirtualCameras::Current().m_cameras, this);
}

void VirtualCamera::UpdatePose(float a_seconds, float a_aspect) {
    // The exchange makes snap true on the first update after OnEnable and false on those that
    // follow.
    const CameraStage::Frame frame{
        .camera = *this, .seconds = a_seconds, .snap = !std::exchange(m_settled, true), .aspect = a_aspect};
    const auto run = [&](CameraStage::Kind a_kind) {
        for (const auto& component : Object().Components()) {
            auto* stage = dynamic_cast<CameraStage*>(component.get());
            if (stage && stage->IsEnabled() && stage->GetKind() == a_kind) stage->Apply(frame, m_pose);
        }
    };

    Transform& transform = GetTransform();
    m_pose = {.position = transform.Position(), .rotation = transform.Rotation(), .fieldOfView = m_fieldOfView};
    run(CameraStage::Kind::Body);
    // Aim comes second, so that it turns the camera from the position the body stages chose.
    run(CameraStage::Kind::Aim);
    // Before the noise, which would otherwise add up from frame to frame.
    transform.SetPosition(m_pose.position);
    transform.SetRotation(m_pose.rotation);
    run(CameraStage::Kind::Noise);
}
