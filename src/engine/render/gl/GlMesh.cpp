#include "engine/render/gl/GlMesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/pipeline/Batcher.h"

namespace {

/// A normal in ten bits a component, as the driver reads GL_INT_2_10_10_10_REV: a third of the floats' size, and finer
/// than any picture shows.
std::uint32_t PackedNormal(Vec3 a_normal) {
    const auto component = [](float a_value, int a_shift) {
        const auto steps = static_cast<std::int32_t>(std::lround(std::clamp(a_value, -1.0f, 1.0f) * 511.0f));
        return (static_cast<std::uint32_t>(steps) & 0x3FFu) << a_shift;
    };
    return component(a_normal.x, 0) | component(a_normal.y, 10) | component(a_normal.z, 20);
}

/// What the driver is given of a vertex whose normal is a direction, as a model's are.
struct PackedVertex {
    Vec3 position;
    std::uint32_t normal;
    Color32 color;
    Vec2 uv;
    Vec2 uv2;
};
/// The same without texture coordinates. Models are mostly such, and would otherwise have the driver keep a third of
/// their buffers as zeros.
struct UntexturedVertex {
    Vec3 position;
    std::uint32_t normal;
    Color32 color;
};
static_assert(offsetof(UntexturedVertex, normal) == offsetof(PackedVertex, normal) &&
              offsetof(UntexturedVertex, color) == offsetof(PackedVertex, color));
/// Vertices are packed this many at a time, so that sending a mesh takes no copy of all of it.
constexpr std::size_t k_packedRun = 4096;

const void* BufferOffset(std::size_t a_bytes) {
    return reinterpret_cast<const void*>(a_bytes);
}

/// Whether each normal is a direction, or none: others carry values of their own, which ten bits would spoil.
bool HasDirections(std::span<const Vertex> a_vertices) {
    return std::ranges::all_of(a_vertices, [](const Vertex& a_vertex) {
        const float length = glm::length(a_vertex.normal);
        return length == 0.0f || std::abs(length - 1.0f) < 1e-3f;
    });
}

std::size_t StrideOf(GlMesh::Layout a_layout) {
    if (!a_layout.packed) return sizeof(Vertex);
    return a_layout.textured ? sizeof(PackedVertex) : sizeof(UntexturedVertex);
}

template <class Packed>
void SendPacked(std::span<const Vertex> a_vertices, GLenum a_usage) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(a_vertices.size() * sizeof(Packed)), nullptr, a_usage);
    std::vector<Packed> run(std::min(a_vertices.size(), k_packedRun));
    for (std::size_t first = 0; first < a_vertices.size(); first += k_packedRun) {
        const auto part = a_vertices.subspan(first, std::min(k_packedRun, a_vertices.size() - first));
        std::ranges::transform(part, run.begin(), [](const Vertex& a_vertex) {
            if constexpr (std::same_as<Packed, PackedVertex>) {
                return Packed{a_vertex.position, PackedNormal(a_vertex.normal), a_vertex.color, a_vertex.uv,
                              a_vertex.uv2};
            } else {
                return Packed{a_vertex.position, PackedNormal(a_vertex.normal), a_vertex.color};
            }
        });
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Packed)),
                        static_cast<GLsizeiptr>(part.size() * sizeof(Packed)), run.data());
    }
}

void SendVertices(std::span<const Vertex> a_vertices, GlMesh::Layout a_layout, GLenum a_usage) {
    if (!a_layout.packed) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(a_vertices.size_bytes()), a_vertices.data(), a_usage);
    } else if (a_layout.textured) {
        SendPacked<PackedVertex>(a_vertices, a_usage);
    } else {
        SendPacked<UntexturedVertex>(a_vertices, a_usage);
    }
}

/// The locations are those of Common.glsl. Coordinates that were left out read as the attribute's default, (0, 0),
/// which is what the vertices held.
void DescribeVertex(GlMesh::Layout a_layout) {
    const auto stride = static_cast<GLsizei>(StrideOf(a_layout));
    const auto attribute = [stride](GLuint a_location, GLint a_count, GLenum a_type, std::size_t a_offset) {
        glEnableVertexAttribArray(a_location);
        glVertexAttribPointer(a_location, a_count, a_type, a_type != GL_FLOAT, stride, BufferOffset(a_offset));
    };
    attribute(0, 3, GL_FLOAT, 0);
    if (a_layout.packed) {
        attribute(1, 4, GL_INT_2_10_10_10_REV, offsetof(PackedVertex, normal));
        attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    } else {
        attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
        attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    }
    const std::size_t uv = a_layout.packed ? offsetof(PackedVertex, uv) : offsetof(Vertex, uv);
    for (const auto [location, offset] : {std::pair{3u, uv}, std::pair{4u, uv + sizeof(Vec2)}}) {
        if (a_layout.textured) {
            attribute(location, 2, GL_FLOAT, offset);
        } else {
            glDisableVertexAttribArray(location);
        }
    }
}

/// Indices as small as the vertices allow: most meshes have fewer than 65,536, and need only half the bytes.
void SendIndices(std::span<const std::uint32_t> a_indices, bool a_short, GLenum a_usage) {
    if (!a_short) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(a_indices.size_bytes()), a_indices.data(),
                     a_usage);
        return;
    }
    const std::vector<std::uint16_t> indices(a_indices.begin(), a_indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 a_usage);
}

}  // namespace

std::size_t GlMesh::Prepare(const Mesh& a_mesh) {
    if (!IsStale(a_mesh)) return 0;
    glBindVertexArray(m_array.Get());
    Upload(a_mesh.Get());
    m_version = a_mesh.Version();
    m_readsAgain = a_mesh.ReadsAgain();
    // One small enough to be joined with others keeps its geometry, which joining reads every frame.
    return a_mesh.ReleaseGeometry(Batcher::k_maxJoinedVertices);
}

void GlMesh::Draw(Submesh a_run) {
    glBindVertexArray(m_array.Get());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(a_run.indexCount),
                   m_shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   BufferOffset(a_run.firstIndex * (m_shortIndices ? sizeof(std::uint16_t) : sizeof(std::uint32_t))));
}

void GlMesh::Upload(const Geometry& a_geometry) {
    const bool first = m_version == 0;
    const GLenum usage = first ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // A mesh that changes is sent as it is, and not looked through again each time.
    const Layout layout = first ? Layout{.textured = HasTextureCoordinates(a_geometry.vertices),
                                         .packed = HasDirections(a_geometry.vertices)}
                                : Layout{};
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Get());
    SendVertices(a_geometry.vertices, layout, usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Get());
    m_shortIndices = a_geometry.vertices.size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t{1};
    SendIndices(a_geometry.indices, m_shortIndices, usage);
    if (first || layout != m_layout) DescribeVertex(layout);
    m_layout = layout;
}
