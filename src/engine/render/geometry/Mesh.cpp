/*
 * Builds triangle lists and manages how a drawable mesh stores them. A mesh holds its vertices in
 * full, cut down to position and colour, or not at all, with just their counts kept. Get turns the
 * last two back into full vertices, while counts, runs and bounds are answered without that. The
 * storage is mutable, so these changes also happen inside const calls.
 */
#include "engine/render/geometry/Mesh.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/geometry/Model.h"
#include "engine/render/geometry/Primitives.h"

bool HasTextureCoordinates(std::span<const Vertex> a_vertices) {
    return std::ranges::any_of(
        a_vertices, [](const Vertex& a_vertex) { return a_vertex.uv != Vec2(0.0f) || a_vertex.uv2 != Vec2(0.0f); });
}

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
    submeshes.clear();
}

void Geometry::AddSubmesh(std::span<const std::uint32_t> a_indices) {
    // The run starts at the index count before the insertion: with 6 indices held, adding 3
    // records {6, 3}.
    submeshes.push_back({static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(a_indices.size())});
    indices.insert(indices.end(), a_indices.begin(), a_indices.end());
}

void Geometry::AddQuad(const Vertex& a_first, const Vertex& a_second, const Vertex& a_third, const Vertex& a_fourth) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a_first, a_second, a_third, a_fourth});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Copies all of a_other's vertices, even those that a_run does not use, and shifts the run's
// indices by the number of vertices already here. No submesh is recorded. a_other must be a
// different object, since push_back can move the vertices being looped over.
void Geometry::Append(const Geometry& a_other, Submesh a_run, const Mat4& a_matrix, Color a_tint) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (Vertex vertex : a_other.vertices) {
        vertex.position = a_matrix * Vec4(vertex.position, 1.0f);
        vertex.normal = Normalized(glm::mat3(a_matrix) * vertex.normal);
        if (a_tint != k_white) vertex.color = vertex.color.ToColor() * a_tint;
        vertices.push_back(vertex);
    }
    for (const std::uint32_t index : std::span(a_other.indices).subspan(a_run.firstIndex, a_run.indexCount)) {
        indices.push_back(base + index);
    }
}

void Geometry::RecalculateNormals(std::size_t a_firstVertex, std::size_t a_firstIndex) {
    const auto changed = std::span(vertices).subspan(std::min(a_firstVertex, vertices.size()));
    for (Vertex& vertex : changed) vertex.normal = {};
    for (std::size_t i = a_firstIndex; i + 2 < indices.size(); i += 3) {
        const Vec3 first = vertices[indices[i]].position;
        // The cross product is as long as twice the triangle's area, so larger triangles weigh
        // more in the sum. Corners (0,0,0), (0,1,0), (1,1,0) give (0,0,-1), towards the side from
        // which they run clockwise.
        const Vec3 normal =
            glm::cross(vertices[indices[i + 1]].position - first, vertices[indices[i + 2]].position - first);
        // Vertices before a_firstVertex were not zeroed and will not be normalised, so the
        // triangles visited should use none of them.
        for (std::size_t corner = i; corner < i + 3; ++corner) vertices[indices[corner]].normal += normal;
    }
    for (Vertex& vertex : changed) {
        // The sum stays zero for a vertex that no visited triangle with an area uses, and
        // normalising zero would divide by zero.
        vertex.normal = vertex.normal == Vec3() ? k_up : glm::normalize(vertex.normal);
    }
}

Mesh::Mesh(Geometry a_geometry) : m_geometry(std::move(a_geometry)) {}

Asset<Mesh> Mesh::Load(const std::string& a_address) {
    if (a_address == "Quad") return std::make_shared<Mesh>(Primitives::Quad());
    if (a_address == "Cube") return std::make_shared<Mesh>(Primitives::Cube());
    if (a_address == "Sphere") return std::make_shared<Mesh>(Primitives::Sphere());

    const auto mark = a_address.find('#');
    const auto model = Assets::Require<Model>(a_address.substr(0, mark));
    // "Hut#Door" asks the model "Hut" for "Door"; "Hut" and "Hut#" both pass an empty name, which
    // means the first mesh.
    const Asset<Mesh> mesh = model->FindMesh(mark == std::string::npos ? "" : a_address.substr(mark + 1));
    if (!mesh) throw DataError(a_address + ": no such mesh");
    // Holding the whole model lets its other meshes load without the file being read again.
    return {model, mesh.get()};
}

const Geometry& Mesh::Get() const {
    if (m_released) ReadAgain();
    if (!m_compact.empty()) Expand();
    return m_geometry;
}

void Mesh::Compact() {
    std::vector<Vertex>& vertices = m_geometry.vertices;
    if (HasTextureCoordinates(vertices)) return m_geometry.RecalculateNormals();
    // A mesh that is already compact has no full vertices; without this return the resize below
    // would empty m_compact and lose them.
    if (vertices.empty()) return;
    m_compact.resize(vertices.size());
    std::ranges::transform(vertices, m_compact.begin(),
                           [](const Vertex& a_vertex) { return Corner{a_vertex.position, a_vertex.color}; });
    std::vector<Vertex>().swap(vertices);
}

void Mesh::ReadAgain() const {
    // Cleared before reading, so a failed read is logged once and leaves the mesh without
    // vertices, rather than trying the file at each Get.
    const Counts released = *std::exchange(m_released, std::nullopt);
    try {
        m_geometry = m_reader();
    } catch (const DataError& error) {
        Log::Error("Mesh: {0}", error.what());
        return;
    }
    if (m_geometry.vertices.size() != released.vertices || m_geometry.indices.size() != released.indices) {
        Log::Error("Mesh: its file no longer holds the geometry that was drawn");
        // The new geometry is kept all the same, so bounds worked out from the old one must go.
        m_bounds.reset();
    }
}

void Mesh::Expand() const {
    m_geometry.vertices.resize(m_compact.size());
    std::ranges::transform(m_compact, m_geometry.vertices.begin(), [](const Corner& a_corner) {
        return Vertex{.position = a_corner.position, .color = a_corner.color};
    });
    std::vector<Corner>().swap(m_compact);
    // A triangle's corners are those of one primitive, so the whole mesh at once gives each the normal it was read
    // with.
    m_geometry.RecalculateNormals();
}

Geometry& Mesh::Edit() {
    // Must come before the reader is dropped, since a released mesh needs it to get its vertices
    // back.
    Get();
    m_reader = nullptr;
    ++m_version;
    m_bounds.reset();
    return m_geometry;
}

void Mesh::Update(Geometry& a_geometry) {
    const auto same = []<class T>(const std::vector<T>& a_first, const std::vector<T>& a_second) {
        return a_first.size() == a_second.size() &&
               (a_first.empty() || std::memcmp(a_first.data(), a_second.data(), a_first.size() * sizeof(T)) == 0);
    };
    const Geometry& current = Get();
    if (same(a_geometry.vertices, current.vertices) && same(a_geometry.indices, current.indices) &&
        same(a_geometry.submeshes, current.submeshes)) {
        return;
    }
    std::swap(Edit(), a_geometry);
}

std::size_t Mesh::ReleaseGeometry(std::size_t a_fewest) const {
    if (!m_reader || m_released || VertexCount() <= a_fewest) return 0;
    // Worked out and kept now, because the bounds come from the vertices about to be freed.
    GetBounds();
    m_released = Counts{VertexCount(), m_geometry.indices.size()};
    const std::size_t bytes = m_geometry.vertices.capacity() * sizeof(Vertex) + m_compact.capacity() * sizeof(Corner) +
                              m_geometry.indices.capacity() * sizeof(std::uint32_t);
    std::vector<Vertex>().swap(m_geometry.vertices);
    std::vector<Corner>().swap(m_compact);
    std::vector<std::uint32_t>().swap(m_geometry.indices);
    return bytes;
}

std::size_t Mesh::VertexCount() const {
    if (m_released) return m_released->vertices;
    return m_compact.empty() ? m_geometry.vertices.size() : m_compact.size();
}

int Mesh::SubmeshCount() const {
    return std::max(static_cast<int>(m_geometry.submeshes.size()), 1);
}

Submesh Mesh::GetSubmesh(int a_index) const {
    if (a_index < 0 || a_index >= SubmeshCount()) return {};
    if (m_geometry.submeshes.empty()) {
        // A mesh of 36 indices without submeshes gives {0, 36} both before and after its release.
        return {0, static_cast<std::uint32_t>(m_released ? m_released->indices : m_geometry.indices.size())};
    }
    return m_geometry.submeshes[a_index];
}

const Bounds& Mesh::GetBounds() const {
    if (!m_bounds) {
        m_bounds.emplace();
        // At most one of the two lists holds anything, so a single loop does the work.
        for (const Vertex& vertex : m_geometry.vertices) m_bounds->Include(vertex.position);
        for (const Corner& corner : m_compact) m_bounds->Include(corner.position);
    }
    return *m_bounds;
}
