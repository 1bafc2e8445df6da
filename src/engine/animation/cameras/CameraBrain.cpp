/*
 * Moves its object to the pose of the virtual camera it is told to show, and blends when that
 * camera changes. It is listed with VirtualCameras only while enabled; disabling forgets the live
 * camera, so the next one shown is cut to.
 */
#include "engine/animation/cameras/CameraBrain.h"

#include <vector>

#include "engine/animation/cameras/VirtualCameras.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

REGISTER_TYPE(CameraBrain);

void CameraBrain::OnEnable() {
    VirtualCameras::Current().m_brains.push_back(this);
}

void CameraBrain::OnDisable() {
    std::erase(VirtualCameras::Current().m_brains, this);
    m_live = nullptr;
}

void CameraBrain::Show(VirtualCamera& a_camera, float a_seconds) {
    if (m_live != &a_camera) BeginBlend(a_camera);
    m_shown = a_camera.Pose();
    m_blendSecondsLeft -= a_seconds;
    if (m_blendSecondsLeft > 0.0f) {
        if (m_outgoing) m_from = m_outgoing->Pose();
        // The fraction rises as the time left falls: with 0.5 of 2 seconds left it is about 0.84.
        m_shown = CameraPose::Blend(m_from, m_shown, SmoothStep(1.0f, 0.0f, m_blendSecondsLeft / m_blendSeconds));
    }

    GetTransform().SetPosition(m_shown.position);
    GetTransform().SetRotation(m_shown.rotation);
    if (auto* camera = GetComponent<Camera>()) camera->SetFieldOfView(m_shown.fieldOfView);
}

void CameraBrain::BeginBlend(VirtualCamera& a_camera) {
    m_outgoing = m_blendSecondsLeft > 0.0f ? nullptr : m_live.Get();
    m_from = m_shown;
    // Reads the old live camera, so m_live must be replaced last.
    m_blendSeconds = m_blendSecondsLeft = m_live ? a_camera.BlendSeconds() : 0.0f;
    m_live = a_camera;
}
