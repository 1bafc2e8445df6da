#include "ui/cameras/UICameraController.h"

#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/screens/KelvoScreenManager.h"

namespace {

/// Each is set from its controller's creation on.
struct UICameras {
    std::optional<Handle<Camera>> screens;
    std::optional<Handle<Camera>> popups;
};

UICameras& Registry() {
    return World::Service<UICameras>();
}

}  // namespace

REGISTER_TYPE(UICameraController);
REGISTER_TYPE(UICameraControllerPopups);

bool UICameraController::HasInstance() {
    return Registry().screens.has_value();
}

Camera* UICameraController::GetCamera() {
    return Registry().screens.value_or(nullptr).Get();
}

void UICameraController::OnCreate() {
    Registry().screens.emplace(GetComponent<Camera>());
}

bool UICameraControllerPopups::HasInstance() {
    return Registry().popups.has_value();
}

Camera* UICameraControllerPopups::GetCamera() {
    return Registry().popups.value_or(nullptr).Get();
}

void UICameraControllerPopups::OnCreate() {
    Registry().popups.emplace(GetComponent<Camera>());
    m_subscription = Subscribe(EventRouter::Global(), &OnPopupOpened, {KelvoUIEventCode::PopupOpened});
}

void UICameraControllerPopups::OnPopupOpened(EnumValue /*a_code*/, const Boxed& a_popup) {
    const auto* popup = a_popup.Target<KelvoScreenBase>();
    if (popup && popup->UsePopupScreenspaceCamera() && GetCamera()) GetCamera()->SetEnabled(true);
}

void UICameraControllerPopups::OnUpdate() {
    Camera* camera = GetCamera();
    const KelvoScreenManager* manager = KelvoScreenManager::Instance();
    if (camera && camera->IsEnabled() && manager && !manager->IsAnyPopupOpenOrEnabled()) camera->SetEnabled(false);
}
