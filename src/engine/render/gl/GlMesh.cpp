#include "engine/render/gl/GlMesh.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/pipeline/Batcher.h"

namespace {

const void* BufferOffset(std::size_t a_bytes) {
    return reinterpret_cast<const void*>(a_bytes);
}

/// The locations are those of Common.glsl.
void DescribeVertex() {
    const auto attribute = [](GLuint a_location, GLint a_count, GLenum a_type, std::size_t a_offset) {
        glEnableVertexAttribArray(a_location);
        glVertexAttribPointer(a_location, a_count, a_type, a_type != GL_FLOAT, sizeof(Vertex), BufferOffset(a_offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(3, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(4, 2, GL_FLOAT, offsetof(Vertex, uv2));
}

}  // namespace

void GlMesh::Prepare(const Mesh& a_mesh) {
    if (!IsStale(a_mesh)) return;
    glBindVertexArray(m_layout.Get());
    Upload(a_mesh.Get());
    // One small enough to be joined with others keeps its geometry, which joining reads every frame.
    a_mesh.ReleaseGeometry(Batcher::k_maxJoinedVertices);
    m_version = a_mesh.Version();
}

void GlMesh::Draw(Submesh a_run) {
    glBindVertexArray(m_layout.Get());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(a_run.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(a_run.firstIndex * sizeof(std::uint32_t)));
}

void GlMesh::Upload(const Geometry& a_geometry) {
    const bool first = m_version == 0;
    const auto fill = [first](GLenum a_target, GLuint a_buffer, const auto& a_items) {
        glBindBuffer(a_target, a_buffer);
        glBufferData(a_target, std::span(a_items).size_bytes(), a_items.data(),
                     first ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    };
    fill(GL_ARRAY_BUFFER, m_vertices.Get(), a_geometry.vertices);
    fill(GL_ELEMENT_ARRAY_BUFFER, m_indices.Get(), a_geometry.indices);
    if (first) DescribeVertex();
}
