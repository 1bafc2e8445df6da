#pragma once

#include "foundation/serializable/SerializableEnum.h"

/// Default closes a popup, is RaycastSendBack for an overlay and PreviousScreen for a screen. RaycastSendBack passes
/// the request to the screen beneath.
NAMED_ENUM(BackActionType, None, Default, PreviousScreen, Close, GoToScreen, OpenPopup, RaycastSendBack);

NAMED_ENUM(ButtonActionType, None, GoToScreen, OpenPopup, OnBackButton, Close, Confirm, Cancel, Prev, Next,
           ToggleExpanded, ToggleSelected, QuitApp, Custom);

NAMED_ENUM(RapidActionType, None, Primary, Secondary, Gas, Brake, Turbo, Handbrake, GearUp, GearDown, Left, Right, Up,
           Down, Jump, Defend, GoToScreen, OpenPopup, Custom);

// None takes the animator's controller away and Custom installs the component's own; the rest keep the template's.
NAMED_ENUM(ButtonAnimationNames, None, Default, PressureSensitive, Custom);
NAMED_ENUM(ScreenAnimationNames, None, Default, TopBar, BottomBar, Custom);

NAMED_ENUM(HapticFeedbackType, SelectionChange, ImpactLight, ImpactMedium, ImpactHeavy, Success, Warning, Failure,
           None);

using BackActionTypeClass = SerializableEnum<BackActionType>;
using ButtonActionTypeClass = SerializableEnum<ButtonActionType>;
using RapidActionTypeClass = SerializableEnum<RapidActionType>;
using ButtonAnimationNamesClass = SerializableEnum<ButtonAnimationNames>;
using ScreenAnimationNamesClass = SerializableEnum<ScreenAnimationNames>;
