/*
 * Starts a routine that waits, then routes a GoToScreen event carrying ScreenNames::None. The
 * routine touches no member of the component, since ShowMainScreen is static.
 */
#include "devtools/samples/UITest.h"

#include "engine/scene/Routine.h"
#include "foundation/events/EventRouter.h"
#include "ui/names/KelvoUIEventCode.h"
#include "ui/names/ScreenNames.h"

REGISTER_TYPE(UITest);

namespace {

Routine ShowMainScreenLater() {
    co_await Seconds(1.0f);
    UITest::ShowMainScreen();
}

}  // namespace

void UITest::ShowMainScreen() {
    EventRouter::Global().RouteEvent(KelvoUIEventCode::GoToScreen, ScreenNames::None);
}

void UITest::OnStart() {
    StartRoutine(ShowMainScreenLater());
}
