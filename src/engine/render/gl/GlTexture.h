#pragma once

#include "engine/render/gl/GlObjects.h"
#include "engine/render/textures/RenderTexture.h"

/// The driver's side of a texture, cubemap or render texture.
class GlTexture {
public:
    /// Whether the texture has changed since it was last brought up to date.
    bool IsStale(const Texture& a_texture) const { return m_version != a_texture.Version(); }
    /// Uploads a texture's pictures if they have changed, or makes room for a render texture's.
    void Prepare(const Texture& a_texture);

    /// The rest take the texture as it was last prepared.
    /// To the active texture unit; a_size is the texture's.
    void Bind(IVec2 a_size, bool a_needsMipMaps);
    /// Makes it the framebuffer to draw into. a_depth, if not 0, is a texture to use as its depth buffer.
    void BindAsTarget(const RenderTexture::Options& a_options, unsigned a_depth);
    /// Makes its picture the framebuffer to read from.
    void BindAsSource(IVec2 a_size);
    unsigned Name() { return m_texture.Get(); }
    bool IsCube() const;
    /// Kept as one channel.
    bool IsGray() const { return m_gray; }
    bool HasLevels() const { return m_levels; }
    /// Whether the texture can give its pictures again, from their file, as it was last prepared.
    bool ReadsAgain() const { return m_readsAgain; }

    /// The number of the held frame that last drew with it; see GlBackend.
    std::uint64_t heldIn = 0;
    /// How many scenes had gone when it was last drawn; see GlBackend.
    std::uint64_t usedIn = 0;

private:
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
    bool m_stored = false;  ///< whether the texture's room was set aside once for all its levels
    bool m_gray = false;
    bool m_levels = false;
    bool m_readsAgain = false;
};
