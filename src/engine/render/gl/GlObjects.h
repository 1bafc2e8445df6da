#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/Handle.h"

/// Owns the name of one GL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() = default;
    ~GlName() {
        if (m_name != 0) Delete(1, &m_name);
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    /// Made at the first call.
    GLuint Get() {
        if (m_name == 0) Generate(1, &m_name);
        return m_name;
    }

private:
    GLuint m_name = 0;
};

using GlBufferName = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebufferName = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbufferName = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSamplerName = GlName<glGenSamplers, glDeleteSamplers>;
using GlTextureName = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArrayName = GlName<glGenVertexArrays, glDeleteVertexArrays>;

/// The driver's twin of each engine resource. Resources know nothing of it, so they may outlive the context.
template <class Twin>
class GlCache {
public:
    Twin& Of(const Trackable& a_resource) {
        const LifeId life = a_resource.Life();
        return m_twins[std::uint64_t{life.slot} << 32 | life.generation];
    }
    void DropOrphans() {
        std::erase_if(m_twins, [](const auto& a_entry) {
            return !LifeId{static_cast<std::uint32_t>(a_entry.first >> 32), static_cast<std::uint32_t>(a_entry.first)}
                        .IsAlive();
        });
    }

private:
    std::unordered_map<std::uint64_t, Twin> m_twins;
};
