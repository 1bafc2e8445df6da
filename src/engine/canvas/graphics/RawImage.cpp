/*
 * Draws one quad over the rectangle with the chosen part of the texture, or nothing when the
 * rectangle is empty.
 */
#include "engine/canvas/graphics/RawImage.h"

#include "engine/render/textures/Texture.h"

REGISTER_TYPE(RawImage);

void RawImage::Describe(Fields<RawImage>& a_fields) {
    a_fields.Base<Graphic>().FIELD(m_texture).FIELD(m_uvRect);
}

void RawImage::FillMesh(UIMesh& a_mesh) {
    const Rect bounds = GetRect().Bounds();
    if (!bounds.IsEmpty()) a_mesh.push_back(UIQuad::FromRect(bounds, GetColor(), m_uvRect));
}
