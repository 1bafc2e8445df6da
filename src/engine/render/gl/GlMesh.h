#pragma once

#include "engine/render/geometry/Mesh.h"
#include "engine/render/gl/GlObjects.h"

class GlMesh {
public:
    /// How its vertices lie in the driver's buffer.
    struct Layout {
        bool textured = true;  ///< whether the texture coordinates are there
        bool packed = false;   ///< whether the normals are directions in ten bits a component

        bool operator==(const Layout&) const = default;
    };

    /// Whether the mesh has changed since it was last brought up to date.
    bool IsStale(const Mesh& a_mesh) const { return m_version != a_mesh.Version(); }
    /// Uploads the mesh if it has changed. Gives the bytes of geometry that the mesh then let go of.
    std::size_t Prepare(const Mesh& a_mesh);
    /// As it was last prepared; the program must be in use.
    void Draw(Submesh a_run);
    /// Whether its vertices carry texture coordinates, as it was last prepared.
    bool IsTextured() const { return m_layout.textured; }
    /// Whether the mesh can give its geometry again, from its file, as it was last prepared.
    bool ReadsAgain() const { return m_readsAgain; }

    /// The number of the held frame that last drew it; see GlBackend.
    std::uint64_t heldIn = 0;
    /// How many scenes had gone when it was last drawn or sent; see GlBackend.
    std::uint64_t usedIn = 0;

private:
    void Upload(const Geometry& a_geometry);

    GlName m_array{GlName::Kind::VertexArray};
    GlName m_vertices{GlName::Kind::Buffer};
    GlName m_indices{GlName::Kind::Buffer};
    std::uint32_t m_version = 0;
    Layout m_layout;
    bool m_shortIndices = false;  ///< whether its indices are sent in 16 bits
    bool m_readsAgain = false;
};
