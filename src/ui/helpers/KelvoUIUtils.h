#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

class Graphic;

namespace KelvoUIUtils {

/// "/Root/Panel/Button".
std::string GetComponentPath(const Component& a_component);
/// In lower case and without spaces.
std::string LooseName(std::string_view a_name);
std::string WithoutCloneSuffix(std::string_view a_name);

/// Whether there is a graphic and its canvas is enabled.
bool IsLive(const Graphic* a_graphic);
/// Live, and itself active and enabled.
bool IsShown(const Graphic* a_graphic);

/// Every T at or below the component's object, active or not.
template <class T>
std::vector<Handle<T>> FindAllBelow(const Component& a_root) {
    const auto found = a_root.GetComponentsInChildren<T>(true);
    return {found.begin(), found.end()};
}

/// Those that still exist, in a list that is safe to walk while the original changes.
template <class T>
std::vector<T*> Present(const std::vector<Handle<T>>& a_handles) {
    std::vector<T*> present;
    for (const Handle<T>& handle : a_handles) {
        if (handle) present.push_back(handle.Get());
    }
    return present;
}

}  // namespace KelvoUIUtils
