#include "engine/animation/cameras/VirtualCameras.h"

#include "engine/animation/cameras/CameraBrain.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {

/// The game's step, except that cameras go on moving while its clock stands still, as behind a pause menu, so that a
/// camera chosen there comes in.
float CameraDelta() {
    return Time::Scale() > 0.0f ? Time::Delta() : Time::UnscaledDelta();
}

}  // namespace

void VirtualCameras::OnPhase(FramePhase a_phase) {
    if (a_phase != FramePhase::Cameras || m_cameras.empty()) return;
    VirtualCamera* first = m_cameras.front();
    const Camera* shown = m_brains.empty() ? nullptr : m_brains.front()->GetComponent<Camera>();
    const float aspect = shown ? shown->Aspect() : 0.0f;
    for (VirtualCamera* camera : m_cameras) {
        camera->UpdatePose(CameraDelta(), aspect);
        if (camera->Priority() >= first->Priority()) first = camera;
    }
    for (CameraBrain* brain : m_brains) brain->Show(*first, CameraDelta());
}
