/*
 * Turns names into comparable text and tests whether a graphic can be seen.
 */
#include "ui/helpers/KelvoUIUtils.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Graphic.h"
#include "foundation/utilities/StringExtensions.h"

std::string KelvoUIUtils::GetComponentPath(const Component& a_component) {
    return "/" + a_component.Object().FullName();
}

std::string KelvoUIUtils::LooseName(std::string_view a_name) {
    // "Button 1" becomes "button1", so names that differ only in case or spaces compare equal.
    return StringExtensions::ToLower(StringExtensions::ReplaceAll(a_name, " ", ""));
}

std::string KelvoUIUtils::WithoutCloneSuffix(std::string_view a_name) {
    // Each occurrence goes, not just one at the end.
    return StringExtensions::ReplaceAll(a_name, "(Clone)", "");
}

bool KelvoUIUtils::IsLive(const Graphic* a_graphic) {
    // Null gives false here, which lets IsShown use the pointer after this test.
    const Canvas* canvas = a_graphic ? a_graphic->GetCanvas() : nullptr;
    return canvas && canvas->IsEnabled();
}

bool KelvoUIUtils::IsShown(const Graphic* a_graphic) {
    // Not IsActiveAndEnabled: a new canvas announces itself before the graphics below it have had OnEnable.
    return IsLive(a_graphic) && a_graphic->IsEnabled() && a_graphic->Object().IsActiveInHierarchy();
}
