/*
 * Declares a renderer for one mesh asset, which it shares with other holders and may be without,
 * as both overrides allow for null.
 */
#pragma once

#include <utility>

#include "engine/render/renderers/Renderer.h"

class MeshRenderer final : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& a_fields);

    const Asset<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(Asset<Mesh> a_mesh) { m_mesh = std::move(a_mesh); }

    Bounds WorldBounds() const override;

private:
    void AddItems(const Camera& a_camera, DrawItem a_item, DrawList& a_list) override;

    Asset<Mesh> m_mesh;
};
