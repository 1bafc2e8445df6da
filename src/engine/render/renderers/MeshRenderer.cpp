/*
 * Draws a shared mesh at its object's transform, with one item for each material; without a mesh
 * it has default bounds and adds nothing.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include "engine/scene/Transform.h"

REGISTER_TYPE(MeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& a_fields) {
    a_fields.Base<Renderer>().FIELD(m_mesh);
}

Bounds MeshRenderer::WorldBounds() const {
    return m_mesh ? m_mesh->GetBounds().Transformed(GetTransform().LocalToWorld()) : Bounds();
}

void MeshRenderer::AddItems(const Camera&, DrawItem a_item, DrawList& a_list) {
    a_item.localToWorld = GetTransform().LocalToWorld();
    if (m_mesh) AddSubmeshes(*m_mesh, a_item, a_list);
}
