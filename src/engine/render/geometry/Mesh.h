#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/math/Bounds.h"
#include "engine/render/textures/Color32.h"
#include "engine/scene/Assets.h"

/// Shaders see these as a_position, a_normal, a_color, a_uv and a_uv2.
struct Vertex {
    Vec3 position;
    Vec3 normal = k_up;
    Color32 color;
    Vec2 uv;
    Vec2 uv2;
};

bool HasTextureCoordinates(std::span<const Vertex> a_vertices);

/// A run of a mesh's indices that one material draws.
struct Submesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Triangles, as plain values. The front of one is the side from which its corners run clockwise.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Submesh> submeshes;  ///< none means one that holds every index

    /// Keeps the memory.
    void Clear();
    void AddSubmesh(std::span<const std::uint32_t> a_indices);
    /// The corners run clockwise.
    void AddQuad(const Vertex& a_first, const Vertex& a_second, const Vertex& a_third, const Vertex& a_fourth);
    /// Adds a run of another geometry's triangles, moved and tinted.
    void Append(const Geometry& a_other, Submesh a_run, const Mat4& a_matrix, Color a_tint = k_white);
    /// Gives each vertex from the first given the mean normal of the triangles, from the first index given, that share
    /// it.
    void RecalculateNormals(std::size_t a_firstVertex = 0, std::size_t a_firstIndex = 0);
};

/// Geometry that can be drawn.
///
/// One read from a file lets go of a large geometry once the renderer holds its own copy, and reads the file again if
/// the geometry is asked for after that; one made in memory keeps it.
class Mesh : public Trackable {
public:
    /// Gives the geometry afresh. Throws DataError.
    using Reader = std::function<Geometry()>;

    Mesh() = default;
    explicit Mesh(Geometry a_geometry);

    /// "FILE#NAME" is a mesh of FILE.glb, and "FILE" its first. "Quad" (facing -z), "Cube" and "Sphere" are built in,
    /// one unit across.
    static Asset<Mesh> Load(const std::string& a_address);

    const Geometry& Get() const;
    /// For vertices without texture coordinates whose normals are to be those that RecalculateNormals makes: keeps
    /// only their positions and colours until the geometry is next asked for, and makes the normals then. The
    /// scenery's meshes wait so for their first draw, in 16 bytes a vertex instead of 44.
    void Compact();
    /// Calls back with the position of each corner of each triangle, which a compact mesh gives without building its
    /// full vertices.
    template <class Visit>
    void ForEachCorner(Visit a_visit) const {
        if (m_released) ReadAgain();
        for (const std::uint32_t index : m_geometry.indices) {
            a_visit(m_compact.empty() ? m_geometry.vertices[index].position : m_compact[index].position);
        }
    }
    /// Counts as a change: take it afresh for each one. What is edited is kept, and no file is read for it again.
    Geometry& Edit();
    /// Takes a geometry built afresh in place of its own, unless the two are the same, which is no change: a still
    /// frame then draws nothing new. a_geometry is left with the old one's memory, to build the next in.
    void Update(Geometry& a_geometry);
    std::uint32_t Version() const { return m_version; }

    /// Where the geometry can be read again once it has been let go of.
    void SetReader(Reader a_reader) { m_reader = std::move(a_reader); }
    /// Whether it has somewhere to read the geometry again from.
    bool ReadsAgain() const { return static_cast<bool>(m_reader); }
    /// For the renderer, once it has the geometry: a mesh of more than a_fewest vertices that can read them again frees
    /// its vertices and indices. Its counts, runs and bounds stay. Gives the bytes let go of.
    std::size_t ReleaseGeometry(std::size_t a_fewest) const;

    std::size_t VertexCount() const;
    int SubmeshCount() const;
    Submesh GetSubmesh(int a_index) const;
    const Bounds& GetBounds() const;

private:
    void ReadAgain() const;
    void Expand() const;

    mutable Geometry m_geometry;
    struct Corner {
        Vec3 position;
        Color32 color;
    };
    mutable std::vector<Corner> m_compact;  ///< in place of the geometry's vertices
    Reader m_reader;
    /// Those of the geometry that was let go of.
    struct Counts {
        std::size_t vertices = 0;
        std::size_t indices = 0;
    };
    mutable std::optional<Counts> m_released;
    std::uint32_t m_version = 1;
    mutable std::optional<Bounds> m_bounds;
};
