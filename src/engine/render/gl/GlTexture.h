#pragma once

#include "engine/render/gl/GlObjects.h"
#include "engine/render/textures/RenderTexture.h"

/// The driver's side of a texture, cubemap or render texture.
class GlTexture {
public:
    /// To the active texture unit, brought up to date.
    void Bind(const Texture& a_texture, bool a_needsMipMaps);
    /// Makes it the framebuffer to draw into. a_depth, if not 0, is a texture to use as its depth buffer.
    void BindAsTarget(const RenderTexture& a_texture, unsigned a_depth);
    /// Makes its picture the framebuffer to read from.
    void BindAsSource(const RenderTexture& a_texture);
    unsigned Name(const Texture& a_texture);

private:
    void Refresh(const Texture& a_texture);
    void Upload(const Texture& a_texture);
    void Allocate(const RenderTexture& a_texture);
    void AllocateFramebuffers(const RenderTexture::Options& a_options);
    void Resolve(IVec2 a_size);

    GlName m_texture{GlName::Kind::Texture};
    unsigned m_kind = 0;
    std::uint32_t m_version = 0;

    GlName m_framebuffer{GlName::Kind::Framebuffer};
    GlName m_multisampled{GlName::Kind::Framebuffer};
    GlName m_samples{GlName::Kind::Renderbuffer};
    GlName m_depth{GlName::Kind::Renderbuffer};
    bool m_isMultisampled = false;
    bool m_hasDepth = false;
    bool m_unresolved = false;
    bool m_mipMapsStale = false;
};
