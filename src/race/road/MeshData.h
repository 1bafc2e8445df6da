#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/render/geometry/Mesh.h"

/// A mesh under construction, whose submeshes go by name in the order of their first use.
class MeshData {
public:
    static constexpr std::string_view k_defaultSubMesh = "Default";

    /// One value for each corner of a quad.
    template <class T>
    struct Corners {
        T bottomLeft;
        T topLeft;
        T topRight;
        T bottomRight;
    };

    int VertCount() const { return static_cast<int>(m_vertices.size()); }
    std::vector<std::string> SubMeshNames() const;

    void AddVert(Vec3 a_position, Vec2 a_uv, Vec3 a_normal) { AddVert(a_position, a_uv, k_white, a_normal); }
    void AddVert(Vec3 a_position, Vec2 a_uv, Color a_color, Vec3 a_normal);
    void AddTriangle(int a_vertIndex1, int a_vertIndex2, int a_vertIndex3, bool a_isForwardFacing);
    void AddTriangle(int a_vertIndex1, int a_vertIndex2, int a_vertIndex3, std::string_view a_subMeshName,
                     bool a_isForwardFacing);

    /// The texture area's width and height may be negative.
    void AddQuad(const Corners<Vec3>& a_points, Rect a_uvArea, Vec3 a_normal, const Corners<Color>& a_colors,
                 std::string_view a_subMeshName, bool a_isForwardFacing);
    void AddQuad(const Corners<Vec3>& a_points, Rect a_uvArea, Vec3 a_normal, Color a_color,
                 std::string_view a_subMeshName, bool a_isForwardFacing);
    /// The colours run from bottom to top when lengthways, else from left to right.
    void AddQuad(const Corners<Vec3>& a_points, Rect a_uvArea, Vec3 a_normal, Color a_colorFrom, Color a_colorTo,
                 bool a_coloursSpanLengthways, std::string_view a_subMeshName, bool a_isForwardFacing);

    void WriteDataToMesh(Mesh& a_mesh) const;

private:
    struct SubMesh {
        std::string name;
        std::vector<std::uint32_t> indices;
    };

    std::vector<Vertex> m_vertices;
    std::vector<SubMesh> m_subMeshTris{{std::string(k_defaultSubMesh), {}}};
};
