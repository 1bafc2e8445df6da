/*
 * Collects vertices and named triangle lists, then copies them into a Mesh in one go. The AddQuad
 * overloads all end in the one that adds four vertices of its own and two triangles that refer to
 * them by index. Submeshes keep the same order in SubMeshNames and WriteDataToMesh, which lets a
 * caller match materials to submeshes by position.
 */
#include "race/road/MeshData.h"

#include <algorithm>
#include <utility>

std::vector<std::string> MeshData::SubMeshNames() const {
    std::vector<std::string> names;
    for (const SubMesh& subMesh : m_subMeshTris) names.push_back(subMesh.name);
    return names;
}

void MeshData::AddVert(Vec3 a_position, Vec2 a_uv, Color a_color, Vec3 a_normal) {
    m_vertices.push_back({.position = a_position, .normal = a_normal, .color = a_color, .uv = a_uv});
}

void MeshData::AddTriangle(int a_vertIndex1, int a_vertIndex2, int a_vertIndex3, bool a_isForwardFacing) {
    AddTriangle(a_vertIndex1, a_vertIndex2, a_vertIndex3, k_defaultSubMesh, a_isForwardFacing);
}

void MeshData::AddTriangle(int a_vertIndex1, int a_vertIndex2, int a_vertIndex3, std::string_view a_subMeshName,
                           bool a_isForwardFacing) {
    auto subMesh = std::ranges::find(m_subMeshTris, a_subMeshName, &SubMesh::name);
    // A new name goes at the end, so the positions of earlier submeshes don't change; insert
    // returns the new entry for the code below.
    if (subMesh == m_subMeshTris.end()) subMesh = m_subMeshTris.insert(subMesh, {std::string(a_subMeshName), {}});
    // Swapping two corners reverses the winding: 0, 1, 2 becomes 0, 2, 1, which faces the other
    // way.
    if (!a_isForwardFacing) std::swap(a_vertIndex2, a_vertIndex3);
    for (const int index : {a_vertIndex1, a_vertIndex2, a_vertIndex3}) subMesh->indices.push_back(index);
}

void MeshData::AddQuad(const Corners<Vec3>& a_points, Rect a_uvArea, Vec3 a_normal, const Corners<Color>& a_colors,
                       std::string_view a_subMeshName, bool a_isForwardFacing) {
    // Taken before the vertices are added, so it is the index of the bottom left corner.
    const int first = VertCount();
    const Vec2 from = a_uvArea.Min();
    const Vec2 to = a_uvArea.Max();
    AddVert(a_points.bottomLeft, from, a_colors.bottomLeft, a_normal);
    AddVert(a_points.topLeft, {from.x, to.y}, a_colors.topLeft, a_normal);
    AddVert(a_points.topRight, to, a_colors.topRight, a_normal);
    AddVert(a_points.bottomRight, {to.x, from.y}, a_colors.bottomRight, a_normal);
    AddTriangle(first, first + 1, first + 2, a_subMeshName, a_isForwardFacing);
    AddTriangle(first, first + 2, first + 3, a_subMeshName, a_isForwardFacing);
}

void MeshData::AddQuad(const Corners<Vec3>& a_points, Rect a_uvArea, Vec3 a_normal, Color a_color,
                       std::string_view a_subMeshName, bool a_isForwardFacing) {
    AddQuad(a_points, a_uvArea, a_normal, a_color, a_color, true, a_subMeshName, a_isForwardFacing);
}

void MeshData::AddQuad(const Corners<Vec3>& a_points, Rect a_uvArea, Vec3 a_normal, Color a_colorFrom, Color a_colorTo,
                       bool a_coloursSpanLengthways, std::string_view a_subMeshName, bool a_isForwardFacing) {
    Corners<Color> colors{a_colorFrom, a_colorFrom, a_colorTo, a_colorTo};
    // The list above runs left to right, with both left corners in the first colour. The swap
    // gives top left the second colour and bottom right the first, so the change runs bottom to
    // top.
    if (a_coloursSpanLengthways) std::swap(colors.topLeft, colors.bottomRight);
    AddQuad(a_points, a_uvArea, a_normal, colors, a_subMeshName, a_isForwardFacing);
}

void MeshData::WriteDataToMesh(Mesh& a_mesh) const {
    Geometry& geometry = a_mesh.Edit();
    geometry.Clear();
    geometry.vertices = m_vertices;
    for (const SubMesh& subMesh : m_subMeshTris) geometry.AddSubmesh(subMesh.indices);
}
