#include "engine/render/gl/GlMesh.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/pipeline/Batcher.h"

namespace {

/// A vertex up to its texture coordinates: all that a mesh without any sends. Models are mostly such, and would
/// otherwise have the driver keep a third of their buffers as zeros.
struct UntexturedVertex {
    Vec3 position;
    Vec3 normal;
    Color32 color;
};
constexpr std::size_t k_untexturedBytes = offsetof(Vertex, uv);
static_assert(sizeof(UntexturedVertex) == k_untexturedBytes &&
              offsetof(UntexturedVertex, normal) == offsetof(Vertex, normal) &&
              offsetof(UntexturedVertex, color) == offsetof(Vertex, color) &&
              offsetof(Vertex, uv2) > k_untexturedBytes);
/// Vertices are packed this many at a time, so that leaving out the coordinates takes no copy of a whole mesh.
constexpr std::size_t k_packedRun = 4096;

const void* BufferOffset(std::size_t a_bytes) {
    return reinterpret_cast<const void*>(a_bytes);
}

void SendUntextured(std::span<const Vertex> a_vertices, GLenum a_usage) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(a_vertices.size() * k_untexturedBytes), nullptr, a_usage);
    std::vector<UntexturedVertex> run(std::min(a_vertices.size(), k_packedRun));
    for (std::size_t first = 0; first < a_vertices.size(); first += k_packedRun) {
        const auto part = a_vertices.subspan(first, std::min(k_packedRun, a_vertices.size() - first));
        std::ranges::transform(part, run.begin(), [](const Vertex& a_vertex) {
            return UntexturedVertex{a_vertex.position, a_vertex.normal, a_vertex.color};
        });
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * k_untexturedBytes),
                        static_cast<GLsizeiptr>(part.size() * k_untexturedBytes), run.data());
    }
}

/// The locations are those of Common.glsl. Coordinates that were left out read as the attribute's default, (0, 0),
/// which is what the vertices held.
void DescribeVertex(bool a_textured) {
    const auto stride = static_cast<GLsizei>(a_textured ? sizeof(Vertex) : k_untexturedBytes);
    const auto attribute = [stride](GLuint a_location, GLint a_count, GLenum a_type, std::size_t a_offset) {
        glEnableVertexAttribArray(a_location);
        glVertexAttribPointer(a_location, a_count, a_type, a_type != GL_FLOAT, stride, BufferOffset(a_offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    for (const auto [location, offset] : {std::pair{3u, offsetof(Vertex, uv)}, std::pair{4u, offsetof(Vertex, uv2)}}) {
        if (a_textured) {
            attribute(location, 2, GL_FLOAT, offset);
        } else {
            glDisableVertexAttribArray(location);
        }
    }
}

}  // namespace

std::size_t GlMesh::Prepare(const Mesh& a_mesh) {
    if (!IsStale(a_mesh)) return 0;
    glBindVertexArray(m_layout.Get());
    Upload(a_mesh.Get());
    m_version = a_mesh.Version();
    m_readsAgain = a_mesh.ReadsAgain();
    // One small enough to be joined with others keeps its geometry, which joining reads every frame.
    return a_mesh.ReleaseGeometry(Batcher::k_maxJoinedVertices);
}

void GlMesh::Draw(Submesh a_run) {
    glBindVertexArray(m_layout.Get());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(a_run.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(a_run.firstIndex * sizeof(std::uint32_t)));
}

void GlMesh::Upload(const Geometry& a_geometry) {
    const bool first = m_version == 0;
    const GLenum usage = first ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // A mesh that changes is sent as it is, and not looked through again each time.
    const bool textured = !first || HasTextureCoordinates(a_geometry.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Get());
    if (textured) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(a_geometry.vertices).size_bytes()),
                     a_geometry.vertices.data(), usage);
    } else {
        SendUntextured(a_geometry.vertices, usage);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(a_geometry.indices).size_bytes()),
                 a_geometry.indices.data(), usage);
    if (first || textured != m_textured) DescribeVertex(textured);
    m_textured = textured;
}
