#pragma once

#include <vector>

#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"

namespace ObjectExtensions {

/// An object or a component; it goes at the end of the frame.
void DestroyASAP(auto& a_target) {
    a_target.Destroy();
}

/// The one active T. Several are an error, and give the first.
template <class T>
T* FindObjectOfType(bool a_warnIfNone = true) {
    const std::vector<T*> found = Scenes::Current().FindComponents<T>();
    if (found.empty() && a_warnIfNone)
        Log::Warning("Looking for object of type: {0} in scene, but could not find any", TypeName<T>());
    if (found.size() > 1)
        Log::Error("Looking for object of type: {0} in scene, but found too many: {1}", TypeName<T>(), found.size());
    return found.empty() ? nullptr : found.front();
}

}  // namespace ObjectExtensions

/// A marker with no behaviour.
class TransformUtils final : public Component {};
