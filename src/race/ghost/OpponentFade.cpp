/*
 * Lays a ghost copy over each bodywork mesh of a car and fades between the two. MakeGhostCopies
 * has to run before SetDensity, which uses the material created there. All copies share that one
 * material, so a single density value reaches them all.
 */
#include "race/ghost/OpponentFade.h"

#include <algorithm>
#include <string>

#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/shading/Material.h"
#include "engine/render/shading/Shader.h"
#include "engine/scene/SceneObject.h"

namespace {

bool IsBodywork(const Asset<Material>& a_material) {
    // An empty material slot or one without a shader is not bodywork.
    if (!a_material || !a_material->GetShader()) return false;
    const std::string& shader = a_material->GetShader()->Name();
    return shader.find("Car Paint") != std::string::npos || shader.find("Car Detail") != std::string::npos;
}

// Skinned meshes get no copy. Their bodywork slots take the ghost material that was passed in, not
// the car's own instance, so SetDensity doesn't change them. A single other material that isn't
// empty switches the whole renderer off.
void HauntSkin(SkinnedMeshRenderer& a_renderer, const Asset<Material>& a_ghostMaterial) {
    std::vector materials(a_renderer.SharedMaterials().begin(), a_renderer.SharedMaterials().end());
    for (Asset<Material>& material : materials) {
        if (IsBodywork(material)) {
            material = a_ghostMaterial;
        } else if (material) {
            a_renderer.SetEnabled(false);
        }
    }
    a_renderer.SetSharedMaterials(std::move(materials));
}

}  // namespace

void OpponentFade::MakeGhostCopies(const Asset<Material>& a_ghostMaterial) {
    // Each car has its own instance, so fading one leaves the others alone. Without a ghost
    // material a default one is used, which keeps the pointer from being null.
    m_ghostCarMaterialInstance = std::make_shared<Material>(a_ghostMaterial ? *a_ghostMaterial : Material());
    for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>()) {
        if (std::ranges::any_of(renderer->SharedMaterials(), IsBodywork)) {
            m_carRenderers.emplace_back(renderer);
            AddCopyOf(*renderer);
        } else {
            renderer->SetEnabled(false);
        }
    }
    for (SkinnedMeshRenderer* skin : GetComponentsInChildren<SkinnedMeshRenderer>()) HauntSkin(*skin, a_ghostMaterial);
    SetDensity(0.0f);
}

void OpponentFade::AddCopyOf(const MeshRenderer& a_renderer) const {
    // The copy is a sibling with the same local transform, so it coincides with the original.
    SceneObject& object = SceneObject::Create(a_renderer.Name() + "_Ghost", a_renderer.Object().Parent());
    const Transform& original = a_renderer.GetTransform();
    object.GetTransform().SetLocalPosition(original.LocalPosition());
    object.GetTransform().SetLocalRotation(original.LocalRotation());
    object.GetTransform().SetLocalScale(original.LocalScale());
    object.SetLayer(a_renderer.Object().Layer());

    std::vector<Asset<Material>> materials;
    for (const Asset<Material>& own : a_renderer.SharedMaterials()) {
        // Empty slots stay empty, which keeps the slots in step with those of the original.
        materials.push_back(own ? m_ghostCarMaterialInstance : nullptr);
    }
    auto& copy = object.AddComponent<MeshRenderer>();
    copy.SetMesh(a_renderer.GetMesh());
    copy.SetSharedMaterials(std::move(materials));
    copy.SetReceivesShadows(false);
}

void OpponentFade::SetDensity(float a_density) {
    for (const Handle<MeshRenderer>& renderer : m_carRenderers) {
        // The original is drawn until the density reaches 1; at 0.9 both are still enabled.
        if (renderer) renderer->SetEnabled(a_density < 1.0f);
    }
    m_ghostCarMaterialInstance->SetFloat("_Density", a_density);
}
