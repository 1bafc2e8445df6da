#pragma once

#include "engine/animation/cameras/CameraPose.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/scene/Component.h"

/// Gives the Camera on its object the pose of the virtual camera with the highest priority, easing from one to the
/// next.
class CameraBrain final : public Component {
private:
    friend class VirtualCameras;

    void OnEnable() override;
    void OnDisable() override;

    void Show(VirtualCamera& a_camera, float a_seconds);
    void BeginBlend(VirtualCamera& a_camera);

    Handle<VirtualCamera> m_live;
    Handle<VirtualCamera> m_outgoing;  ///< empty when the blend began in the middle of another
    CameraPose m_from;
    CameraPose m_shown;
    float m_blendSeconds = 0.0f;
    float m_blendSecondsLeft = 0.0f;
};
