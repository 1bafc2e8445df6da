#pragma once

class Component;

/// The one gate that every control asks before it acts on a press. Its times are on the unscaled clock.
namespace GestureController {

inline constexpr float k_buttonPressDeltaTime = 0.25f;  ///< seconds of lockout after a press
inline constexpr float k_nextFrameTime = 0.06f;         ///< seconds of settling after screens have loaded

/// A press that is accepted starts the lockout, lengthened by the delay. Multitouch ignores the lockout.
bool CanPressButton(float a_delay, bool a_allowMultitouch);
/// The same for a control, which is also refused while its screen is closing.
bool CanPress(const Component& a_control, float a_delay = 0.0f, bool a_allowMultitouch = false);
bool IsOnClosingScreen(const Component& a_control);

bool WaitingForScreens();
void SetWaitingForScreens(bool a_waiting);
void EnableInput(bool a_state);
bool CanDrag();
void EnableDrag(bool a_state);

}  // namespace GestureController
