/*
 * Splits a dotted path into names and looks up the component they lead to, searching the current
 * scenes anew on each call.
 */
#include "analytics/payloads/AttributePath.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "foundation/utilities/StringExtensions.h"

AttributePath AttributePath::Split(std::string_view a_path) {
    const auto pieces = StringExtensions::Split(a_path, '.');
    if (pieces.empty()) return {};
    if (pieces.size() < 3) return {pieces.front(), pieces.front(), pieces.back()};
    return {pieces[0], pieces[1], pieces[2]};
}

Component* AttributePath::FindComponent() const {
    // An empty name ends the search before the scenes are touched, so a default-built path gives
    // null.
    if (object.empty() || component.empty() || member.empty()) return nullptr;
    const SceneObject* found = Scenes::Current().FindObject(object);
    return found ? found->GetComponent(component) : nullptr;
}
