/*
 * Keeps a graphic's mesh until its look or size changes. Colour is written into the vertices and
 * needs a refill, whereas a tint only marks the drawing dirty.
 */
#include "engine/canvas/graphics/Graphic.h"

#include <utility>

#include "engine/render/shading/Material.h"

REGISTER_TYPE(Graphic);

void Graphic::Describe(Fields<Graphic>& a_fields) {
    a_fields.Base<Component>().FIELD(m_color).FIELD(m_raycastTarget).FIELD(m_material).METHOD(SetColor);
}

void Graphic::SetColor(Color a_color) {
    Restyle(m_color, a_color);
}

void Graphic::SetTint(Color a_tint) {
    if (std::exchange(m_tint, a_tint) != a_tint) SetDrawingDirty();
}

void Graphic::SetMaterial(Asset<Material> a_material) {
    Restyle(m_material, std::move(a_material));
}

const UIMesh& Graphic::GetMesh() {
    const Rect bounds = GetRect().Bounds();
    // Comparing the bounds catches a resize that nobody reported through SetMeshDirty.
    if (m_meshDirty || bounds != m_meshBounds) {
        m_meshDirty = false;
        m_meshBounds = bounds;
        m_mesh.clear();
        FillMesh(m_mesh);
    }
    return m_mesh;
}

void Graphic::SetMeshDirty() {
    // Set even while the graphic is inactive, so that the next GetMesh refills the mesh.
    m_meshDirty = true;
    if (IsActiveAndEnabled()) SetDrawingDirty();
}

void Graphic::FillMesh(UIMesh& a_mesh) {
    const Rect bounds = GetRect().Bounds();
    if (!bounds.IsEmpty()) a_mesh.push_back(UIQuad::FromRect(bounds, m_color));
}
