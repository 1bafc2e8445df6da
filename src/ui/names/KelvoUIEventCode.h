#pragma once

#include <utility>

#include "engine/core/data/Boxed.h"
#include "foundation/events/EventRouter.h"
#include "ui/names/ScreenNames.h"

/// Requests to the screen manager, and the screens' own announcements, whose parameter is the screen.
///
///     GoToScreen             an EventPayloadGoToScreen, a ScreenNames, or a BoxedArray that starts with one
///     OpenPopup              a PopupNames, or a BoxedArray {name, data}
///     OpenOverlay            an OverlayNames, or a BoxedArray {name, payload[, immediate]}
///     CloseUnusedOverlays    a std::vector<OverlayNamesClass> of those to keep
///     FindUITag              a BoxedArray {tag text, ITagSearcher}
///     RefreshContent         a BoxedArray {name, payload}, or a payload for all that is shown
///     HapticFeedback         a HapticFeedbackType
///     Close.., Destroy.., Prewarm    the name
NAMED_ENUM(KelvoUIEventCode, None = -1, GoToScreen, OpenPopup, ClosePopup, CloseAllPopups, Back, RaycastAndBack,
           ScreenOpened, CloseUnusedOverlays, OpenOverlay, CloseOverlay, Prewarm, FindUITag, RefreshContent,
           ScreenCreated, ScreenClosed, PopupOpened, PopupClosed, HapticFeedback, OverlayOpened, OverlayClosed,
           ScreenWillTransitionIn, PopupWillTransitionIn, OverlayWillTransitionIn, ScreenHasTransitionedIn,
           PopupHasTransitionedIn, OverlayHasTransitionedIn, ScreenWillTransitionOut, PopupWillTransitionOut,
           OverlayWillTransitionOut, ScreenHasTransitionedOut, PopupHasTransitionedOut, OverlayHasTransitionedOut,
           DestroyScreen, DestroyPopup, DestroyOverlay, DestroyAllPopups);

struct EventPayloadGoToScreen {
    explicit EventPayloadGoToScreen(ScreenNames a_target, Boxed a_payload = {}, bool a_isForward = true)
        : m_target(a_target), m_payload(std::move(a_payload)), m_isForward(a_isForward) {}

    ScreenNames m_target;
    Boxed m_payload;
    bool m_isForward;  ///< false for a step back
};

/// On the global router.
inline void RouteUIEvent(KelvoUIEventCode a_code, const Boxed& a_parameter = {}) {
    EventRouter::Global().RouteEvent(a_code, a_parameter);
}
