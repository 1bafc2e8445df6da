/*
 * Loads a template by path and puts one instance of it in the scene, below the parent's object or,
 * without a parent, below nothing. Local position and rotation are zeroed; the scale stays as
 * Instantiate left it.
 */
#include "presentation/props/TemplateUtils.h"

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"

SceneObject* TemplateUtils::InstantiateTemplate(std::string_view a_resourcePath, Transform* a_parent) {
    if (a_resourcePath.empty()) return nullptr;
    const Asset<Template> original = Assets::LoadResource<Template>(a_resourcePath);
    if (!original) {
        Log::Error("TemplateUtils.InstantiateTemplate: cannot load the resource '{0}'", a_resourcePath);
        return nullptr;
    }
    SceneObject& instance = original->Instantiate(a_parent ? &a_parent->Object() : nullptr);
    instance.SetName(original->Root().Name());
    instance.GetTransform().SetLocalPosition({});
    instance.GetTransform().SetLocalRotation({});
    return &instance;
}
