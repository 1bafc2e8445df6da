#pragma once

#include <string_view>

class SceneObject;
class Transform;

namespace TemplateUtils {

/// A copy of a resource, under the template's own name and at its parent's origin. Null for an empty path, and with an
/// error in the log when nothing loads.
SceneObject* InstantiateTemplate(std::string_view a_resourcePath, Transform* a_parent);

}  // namespace TemplateUtils
