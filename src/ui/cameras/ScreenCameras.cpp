/*
 * Registers one shared pair of cameras, points the canvases of newly created screens at the
 * screen-space one, and makes the world-space one shadow the main camera. OnCreate registers the
 * instance that Get and Exists look up, and SetMainCamera chooses which camera to follow.
 */
#include "ui/cameras/ScreenCameras.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/References.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "ui/cameras/UIScreenShotBlur.h"
#include "ui/helpers/KelvoUIUtils.h"
#include "ui/screens/KelvoScreenBase.h"

namespace {

struct CurrentScreenCameras {
    Handle<ScreenCameras> instance;
};

}  // namespace

REGISTER_TYPE(ScreenCameras);

void ScreenCameras::Describe(Fields<ScreenCameras>& a_fields) {
    a_fields.Base<Component>().FIELD(m_worldSpaceCamera).FIELD(m_screenSpaceCamera).FIELD(m_screenShotBlur);
}

// Only logs when no instance is registered and then carries on, so test with Exists first where
// that can happen.
ScreenCameras* ScreenCameras::Get() {
    if (!Exists()) Log::Error("ScreenCameras:Awake has not been called!");
    return World::Service<CurrentScreenCameras>().instance.Get();
}

bool ScreenCameras::Exists() {
    return bool(World::Service<CurrentScreenCameras>().instance);
}

void ScreenCameras::OnCreate() {
    EventSubscriber::OnCreate();
    World::Service<CurrentScreenCameras>().instance = this;
    if (m_screenSpaceCamera) m_screenSpaceCamera->SetEventMask({});
    if (!m_worldSpaceCamera) return;
    // Remembered before SetMainCamera moves the camera, so that it can be put back.
    m_originalWorldSpaceCameraParent = m_worldSpaceCamera->Object().Parent();
    m_worldSpaceCamera->SetEventMask({});
    m_worldSpaceCamera->SetEnabled(false);
}

void ScreenCameras::Subscribe() {
    SubscribeTo(KelvoUIEventCode::ScreenCreated, {this, &ScreenCameras::OnScreenCreated});
}

void ScreenCameras::OnLateUpdate() {
    // Parenting carries over position and rotation but not the field of view, so that is copied in
    // each late update.
    if (m_worldSpaceCamera && m_mainCamera) m_worldSpaceCamera->SetFieldOfView(m_mainCamera->FieldOfView());
}

void ScreenCameras::OnScreenCreated(EnumValue /*a_code*/, const Boxed& a_screen) {
    const auto* screen = a_screen.Target<KelvoScreenBase>();
    if (!screen || !m_screenSpaceCamera) return;
    for (Canvas* canvas : KelvoUIUtils::Present(screen->RootCanvases())) {
        canvas->SetCamera(ScreenSpaceCamera());
        canvas->SetMode(Canvas::Mode::Camera);
    }
}

void ScreenCameras::SetMainCamera(Camera* a_mainCamera) {
    m_mainCamera = a_mainCamera;
    if (!m_worldSpaceCamera) return;
    SceneObject& follower = m_worldSpaceCamera->Object();
    // A null main camera returns the follower to its original parent. Clearing the local pose then
    // makes it coincide with whichever parent it has.
    follower.SetParent(a_mainCamera ? &a_mainCamera->Object() : m_originalWorldSpaceCameraParent.Get());
    follower.GetTransform().SetLocalPosition({});
    follower.GetTransform().SetLocalRotation({});
}

// Switches both cameras together; the world-space one starts disabled, and passing false here
// enables it.
void ScreenCameras::OnBlurredBackgroundActive(bool a_active) const {
    if (m_mainCamera) m_mainCamera->SetEnabled(!a_active);
    if (m_worldSpaceCamera) m_worldSpaceCamera->SetEnabled(!a_active);
}
