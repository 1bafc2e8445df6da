#pragma once

#include "engine/render/geometry/Mesh.h"
#include "engine/render/gl/GlObjects.h"

class GlMesh {
public:
    /// Uploads the mesh first if it has changed.
    void Draw(const Mesh& a_mesh, int a_submesh);

private:
    void Upload(const Geometry& a_geometry);

    GlName m_layout{GlName::Kind::VertexArray};
    GlName m_vertices{GlName::Kind::Buffer};
    GlName m_indices{GlName::Kind::Buffer};
    std::uint32_t m_version = 0;
};
