#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/RouterSubscription.h"

class Camera;

/// Registers the camera on its object as the one that draws screens and overlays.
class UICameraController final : public Component {
public:
    static bool HasInstance();
    static Camera* GetCamera();

private:
    void OnCreate() override;
};

/// Registers the camera that draws popups, and keeps it off while none is shown.
class UICameraControllerPopups final : public Component {
public:
    static bool HasInstance();
    static Camera* GetCamera();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { m_subscription.Dispose(); }

    static void OnPopupOpened(EnumValue a_code, const Boxed& a_popup);

    RouterSubscription m_subscription;
};
