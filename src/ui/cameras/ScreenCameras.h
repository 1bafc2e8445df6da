#pragma once

#include "foundation/events/EventSubscriber.h"

class Camera;
class UIScreenShotBlur;

/// The scene's UI cameras: a screen-space one, which every new screen is given, and a world-space one that follows the
/// main camera.
class ScreenCameras final : public EventSubscriber {
public:
    static void Describe(Fields<ScreenCameras>& a_fields);

    /// Logs an error when there is none.
    static ScreenCameras* Get();
    static bool Exists();

    Camera* MainCamera() const { return m_mainCamera.Get(); }
    void SetMainCamera(Camera* a_mainCamera);
    Camera* WorldSpaceCamera() const { return m_worldSpaceCamera.Get(); }
    Camera* ScreenSpaceCamera() const { return m_screenSpaceCamera.Get(); }
    UIScreenShotBlur* ScreenShotBlur() const { return m_screenShotBlur.Get(); }

    /// The view needs no drawing while a blurred copy of it is shown.
    void OnBlurredBackgroundActive(bool a_active) const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void Subscribe() override;

    void OnScreenCreated(EnumValue a_code, const Boxed& a_screen);

    Handle<Camera> m_worldSpaceCamera;
    Handle<Camera> m_screenSpaceCamera;
    Handle<UIScreenShotBlur> m_screenShotBlur;

    Handle<Camera> m_mainCamera;
    Handle<SceneObject> m_originalWorldSpaceCameraParent;
};
