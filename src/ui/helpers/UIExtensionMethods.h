#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/UIRect.h"
#include "engine/scene/SceneObject.h"

namespace UIExtensionMethods {

/// Makes the child's rectangle cover the parent's, or its present parent's, and reach that far beyond each side.
void SetParentAndStretch(const UIComponent& a_child, const UIComponent* a_parent = nullptr, float a_padding = 0.0f);
/// Puts the rectangle beside the other, with the same placement.
void CloneOther(UIRect& a_rect, const UIRect& a_other);
/// ASCII letters, digits and underscores, not starting with a digit.
bool IsValidIndentifier(std::string_view a_text);

/// The first other component on the same object that is a T.
template <class T>
T* GetAnotherComponent(const Component& a_component) {
    for (T* candidate : a_component.Object().GetComponents<T>()) {
        if (dynamic_cast<const Component*>(candidate) != &a_component) return candidate;
    }
    return nullptr;
}

}  // namespace UIExtensionMethods
