#pragma once

#include <cstdint>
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
    /// Gives each vertex the mean normal of the triangles that share it.
    void RecalculateNormals();
};

/// Geometry that can be drawn.
class Mesh : public Trackable {
public:
    Mesh() = default;
    explicit Mesh(Geometry a_geometry);

    /// "FILE#NAME" is a mesh of FILE.glb, and "FILE" its first. "Quad" (facing -z), "Cube" and "Sphere" are built in,
    /// one unit across.
    static Asset<Mesh> Load(const std::string& a_address);

    const Geometry& Get() const { return m_geometry; }
    /// Counts as a change: take it afresh for each one.
    Geometry& Edit();
    std::uint32_t Version() const { return m_version; }

    int SubmeshCount() const;
    Submesh GetSubmesh(int a_index) const;
    const Bounds& GetBounds() const;

private:
    Geometry m_geometry;
    std::uint32_t m_version = 1;
    mutable std::optional<Bounds> m_bounds;
};
