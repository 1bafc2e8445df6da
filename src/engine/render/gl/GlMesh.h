#pragma once

#include "engine/render/geometry/Mesh.h"
#include "engine/render/gl/GlObjects.h"

class GlMesh {
public:
    /// Uploads the mesh first if it has changed.
    void Draw(const Mesh& a_mesh, int a_submesh);

private:
    void Upload(const Geometry& a_geometry);

    GlVertexArrayName m_layout;
    GlBufferName m_vertices;
    GlBufferName m_indices;
    std::uint32_t m_version = 0;
};
