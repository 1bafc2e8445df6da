#include "ui/controls/GestureController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "ui/screens/KelvoScreenBase.h"

namespace {

struct GateState {
    double nextButtonPress = GestureController::k_buttonPressDeltaTime;
    double nextFrameTimer = 0.0;
    bool inputIsEnabled = true;
    bool waitingForScreens = false;
    bool dragIsEnabled = true;
};

GateState& Gate() {
    return World::Service<GateState>();
}

}  // namespace

bool GestureController::CanPressButton(float a_delay, bool a_allowMultitouch) {
    GateState& gate = Gate();
    const double now = Time::Unscaled();
    if (!gate.inputIsEnabled || gate.waitingForScreens || now < gate.nextFrameTimer) return false;
    if (now < gate.nextButtonPress && !a_allowMultitouch) return false;
    gate.nextButtonPress = now + k_buttonPressDeltaTime + a_delay;
    return true;
}

bool GestureController::CanPress(const Component& a_control, float a_delay, bool a_allowMultitouch) {
    return !IsOnClosingScreen(a_control) && CanPressButton(a_delay, a_allowMultitouch);
}

bool GestureController::IsOnClosingScreen(const Component& a_control) {
    const auto* screen = a_control.GetComponentInParent<KelvoScreenBase>();
    return screen && !screen->IsOpen();
}

bool GestureController::WaitingForScreens() {
    return Gate().waitingForScreens;
}

void GestureController::SetWaitingForScreens(bool a_waiting) {
    if (std::exchange(Gate().waitingForScreens, a_waiting) && !a_waiting)
        Gate().nextFrameTimer = Time::Unscaled() + k_nextFrameTime;
}

void GestureController::EnableInput(bool a_state) {
    Gate().inputIsEnabled = a_state;
}

bool GestureController::CanDrag() {
    return Gate().dragIsEnabled;
}

void GestureController::EnableDrag(bool a_state) {
    Gate().dragIsEnabled = a_state;
}
