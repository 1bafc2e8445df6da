#pragma once

#include "engine/render/gl/GlObjects.h"
#include "engine/render/textures/RenderTexture.h"

/// The driver's side of a texture, cubemap or render texture.
class GlTexture {
public:
    /// To the active texture unit, brought up to date.
    void Bind(const Texture& a_texture, bool a_needsMipMaps);
    /// Makes it the framebuffer to draw into. a_depth, if not 0, is a texture to use as its depth buffer.
    void BindAsTarget(const RenderTexture& a_texture, GLuint a_depth);
    /// Makes its picture the framebuffer to read from.
    void BindAsSource(const RenderTexture& a_texture);
    GLuint Name(const Texture& a_texture);

private:
    void Refresh(const Texture& a_texture);
    void Upload(const Texture& a_texture);
    void Allocate(const RenderTexture& a_texture);
    void AllocateFramebuffers(const RenderTexture::Options& a_options);
    void Resolve(IVec2 a_size);

    GlTextureName m_texture;
    GLenum m_kind = GL_TEXTURE_2D;
    std::uint32_t m_version = 0;

    GlFramebufferName m_framebuffer;
    GlFramebufferName m_multisampled;
    GlRenderbufferName m_samples;
    GlRenderbufferName m_depth;
    bool m_isMultisampled = false;
    bool m_hasDepth = false;
    bool m_unresolved = false;
    bool m_mipMapsStale = false;
};
