/*
 * Decides whether a component is drawn for a camera and turns its materials into draw items. While
 * enabled it is registered with the current RenderSystem. Submit culls by layer, frustum and draw
 * distance, raises m_willRender, and passes a prepared item to the subclass's AddItems.
 */
#include "engine/render/renderers/Renderer.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace {

/// What all renderers of a world share.
struct Stock {
    PropertyBlock unshadowed;

    Stock() { unshadowed.SetFloat("_IgnoreShadows", 1.0f); }
};

}  // namespace

void Renderer::Describe(Fields<Renderer>& a_fields) {
    a_fields.Base<Component>().FIELD(m_materials).FIELD(m_material).FIELD(m_sortingOrder).FIELD(m_receivesShadows);
    a_fields.FIELD(m_drawDistance);
    a_fields.AfterRead([](Renderer& a_renderer) {
        // A single material replaces the whole list if data gives both, and the exchange leaves
        // m_material null again.
        if (a_renderer.m_material) a_renderer.m_materials = {std::exchange(a_renderer.m_material, nullptr)};
    });
}

void Renderer::SetSharedMaterials(std::vector<Asset<Material>> a_materials) {
    m_materials = std::move(a_materials);
    m_ownsMaterials = false;
}

void Renderer::SetSharedMaterial(Asset<Material> a_material) {
    if (m_materials.empty()) m_materials.resize(1);
    m_materials.front() = std::move(a_material);
    m_ownsMaterials = false;
}

std::span<const Asset<Material>> Renderer::OwnMaterials() {
    // The flag makes later calls return the same copies until a setter clears it. An asset in two
    // slots becomes two separate copies.
    if (!std::exchange(m_ownsMaterials, true)) {
        for (Asset<Material>& material : m_materials) {
            if (material) material = std::make_shared<Material>(*material);
        }
    }
    return m_materials;
}

Asset<Material> Renderer::OwnMaterial() {
    OwnMaterials();
    return SharedMaterial();
}

void Renderer::OnEnable() {
    RenderSystem::Current().Add(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Current().Remove(*this);
}

void Renderer::AddSubmeshes(const Mesh& a_mesh, DrawItem a_item, DrawList& a_list) const {
    a_item.mesh = &a_mesh;
    for (int index = 0; const Asset<Material>& material : m_materials) {
        // Three materials on two submeshes give 0, 1, 1. With fewer materials than submeshes, the
        // remaining submeshes are not drawn.
        a_item.submesh = std::min(index++, a_mesh.SubmeshCount() - 1);
        a_item.material = material.get();
        a_list.push_back(a_item);
    }
}

void Renderer::Submit(Camera& a_camera, DrawList& a_list) {
    if (!a_camera.CullingMask().Contains(Object().Layer())) return;
    const Bounds bounds = WorldBounds();
    if (!a_camera.GetFrustum().Touches(bounds)) return;
    const Transform& eye = a_camera.GetTransform();
    // Distance counts to the nearest point of the box, so a large object can be drawn though its
    // centre is beyond the limit.
    const Vec3 nearest = glm::clamp(eye.Position(), bounds.min, bounds.max);
    if (m_drawDistance > 0.0f && glm::distance(eye.Position(), nearest) > m_drawDistance) return;
    // Raised before the item is built, so that materials set by a listener are used in this very
    // draw.
    m_willRender(a_camera);

    AddItems(a_camera,
             {.material = m_materials.empty() ? nullptr : m_materials.front().get(),
              .overrides = m_receivesShadows ? nullptr : &World::Service<Stock>().unshadowed,
              .sortingOrder = m_sortingOrder,
              .distance = glm::dot(bounds.Center() - eye.Position(), eye.Forward())},
             a_list);
}
