#pragma once

#include "engine/canvas/graphics/Graphic.h"

/// Shows part of any texture, such as one that a camera draws into.
class RawImage : public Graphic {
public:
    static void Describe(Fields<RawImage>& a_fields);

    const Asset<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(Asset<Texture> a_texture) { Restyle(m_texture, std::move(a_texture)); }
    const Rect& UvRect() const { return m_uvRect; }
    void SetUvRect(const Rect& a_uv) { Restyle(m_uvRect, a_uv); }

    Asset<Texture> Picture() const override { return m_texture; }

protected:
    void FillMesh(UIMesh& a_mesh) override;

private:
    Asset<Texture> m_texture;
    Rect m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};
