#include "engine/render/gl/GlTexture.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/textures/Cubemap.h"
#include "engine/render/textures/MipLevels.h"

namespace {

/// Puts back the framebuffers that were bound, because a texture is brought up to date in the middle of a pass.
class FramebufferKeeper {
public:
    FramebufferKeeper() { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_bound); }
    ~FramebufferKeeper() { glBindFramebuffer(GL_FRAMEBUFFER, m_bound); }

private:
    GLint m_bound = 0;
};

/// Rows go up a band at a time, so that turning a large picture upside down takes no copy of all of it.
constexpr int k_bandRows = 64;

/// Where a picture's levels go, and in what form its pixels are sent there.
struct Destination {
    GLenum target = GL_TEXTURE_2D;
    /// Whether room for every level was set aside at once, which a picture with mip maps has; each level is then
    /// only filled in.
    bool stored = false;

    GLenum FormatOf(const Bitmap& a_picture) const {
        if (a_picture.GetChannels() == Bitmap::Channels::Rgba) return GL_RGBA;
        return stored ? GL_RED : GL_LUMINANCE;
    }
};

/// Sets aside a picture and all its levels in one block. Built up a level at a time instead, the driver would hold
/// the levels apart and then copy them together. A grey picture is kept as red, and reads as grey.
void StoreLevels(GLenum a_kind, IVec2 a_size, Bitmap::Channels a_channels) {
    const auto levels = static_cast<GLsizei>(std::bit_width(static_cast<unsigned>(std::max(a_size.x, a_size.y))));
    const bool gray = a_channels == Bitmap::Channels::Gray;
    glTexStorage2D(a_kind, levels, gray ? GL_R8 : GL_RGBA8, a_size.x, a_size.y);
    if (!gray) return;
    glTexParameteri(a_kind, GL_TEXTURE_SWIZZLE_G, GL_RED);
    glTexParameteri(a_kind, GL_TEXTURE_SWIZZLE_B, GL_RED);
    glTexParameteri(a_kind, GL_TEXTURE_SWIZZLE_A, GL_ONE);
}

void UploadFace(const Destination& a_to, const Bitmap& a_face, bool a_bottomFirst, GLint a_level = 0) {
    const GLenum format = a_to.FormatOf(a_face);
    const IVec2 size = a_face.Size();
    const std::span<const std::uint8_t> rows = a_face.Bytes();
    if (!a_bottomFirst || size.y <= 0) {
        if (a_to.stored) {
            glTexSubImage2D(a_to.target, a_level, 0, 0, size.x, size.y, format, GL_UNSIGNED_BYTE, rows.data());
        } else {
            glTexImage2D(a_to.target, a_level, format, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, rows.data());
        }
        return;
    }
    if (!a_to.stored) {
        glTexImage2D(a_to.target, a_level, format, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, nullptr);
    }
    const std::size_t stride = rows.size() / static_cast<std::size_t>(size.y);
    std::vector<std::uint8_t> band(stride * static_cast<std::size_t>(std::min(k_bandRows, size.y)));
    for (int bottom = 0; bottom < size.y; bottom += k_bandRows) {
        const int count = std::min(k_bandRows, size.y - bottom);
        for (int row = 0; row < count; ++row) {
            const auto fromTop = static_cast<std::size_t>(size.y - 1 - bottom - row);
            std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(fromTop * stride), stride,
                        band.begin() + static_cast<std::ptrdiff_t>(row * stride));
        }
        glTexSubImage2D(a_to.target, a_level, 0, bottom, size.x, count, format, GL_UNSIGNED_BYTE, band.data());
    }
}

/// Sends the levels below a_level, from a_index down to one pixel.
void UploadLevelsBelow(const Destination& a_to, const Bitmap& a_level, bool a_bottomFirst, GLint a_index = 1) {
    if (a_level.Size() == IVec2(1)) return;
    Bitmap level = MipLevels::Halved(a_level);
    for (;; ++a_index) {
        UploadFace(a_to, level, a_bottomFirst, a_index);
        if (level.Size() == IVec2(1)) return;
        level = MipLevels::Halved(level);
    }
}

/// Sends the picture a band at a time as the file is unpacked, turning each band upside down, and then its mip maps
/// if it has them, from the level below that the bands built on the way.
void UploadBands(const Texture& a_texture, bool a_mipMaps) {
    const IVec2 size = a_texture.Size();
    const Destination to{.stored = a_mipMaps};
    if (a_mipMaps) {
        StoreLevels(GL_TEXTURE_2D, size, Bitmap::Channels::Rgba);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    const std::size_t stride = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> band;
    std::optional<MipLevels::BandHalver> below;
    if (a_mipMaps && size != IVec2(1)) below.emplace(size, Bitmap::Channels::Rgba);
    a_texture.ReadBands(k_bandRows, [&](int a_firstRow, std::span<const std::uint8_t> a_rows) {
        const std::size_t count = a_rows.size() / stride;
        band.resize(a_rows.size());
        for (std::size_t row = 0; row < count; ++row) {
            std::copy_n(a_rows.begin() + static_cast<std::ptrdiff_t>((count - 1 - row) * stride), stride,
                        band.begin() + static_cast<std::ptrdiff_t>(row * stride));
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, size.y - a_firstRow - static_cast<int>(count), size.x,
                        static_cast<GLsizei>(count), GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        if (below) below->Add(a_firstRow, a_rows);
    });
    if (!below) return;
    UploadFace(to, below->Level(), true, 1);
    UploadLevelsBelow(to, below->Level(), true, 2);
}

}  // namespace

void GlTexture::Bind(IVec2 a_size, bool a_needsMipMaps) {
    Resolve(a_size);
    glBindTexture(m_kind, m_texture.Get());
    if (a_needsMipMaps && std::exchange(m_mipMapsStale, false)) glGenerateMipmap(m_kind);
}

void GlTexture::BindAsTarget(const RenderTexture::Options& a_options, GLuint a_depth) {
    // A depth texture has one sample to a pixel, so the colour beside it must too.
    m_unresolved = m_isMultisampled && a_depth == 0;
    m_mipMapsStale = a_options.mipMaps;
    glBindFramebuffer(GL_FRAMEBUFFER, m_unresolved ? m_multisampled.Get() : m_framebuffer.Get());
    if (a_depth != 0) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, a_depth, 0);
    } else if (!a_options.depthOnly) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_hasDepth ? m_depth.Get() : 0);
    }
}

void GlTexture::BindAsSource(IVec2 a_size) {
    Resolve(a_size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Get());
}

bool GlTexture::IsCube() const {
    return m_kind == GL_TEXTURE_CUBE_MAP;
}

void GlTexture::Prepare(const Texture& a_texture) {
    const std::uint32_t known = std::exchange(m_version, a_texture.Version());
    if (known == m_version) return;
    if (const auto* target = dynamic_cast<const RenderTexture*>(&a_texture)) {
        if (known == 0) Allocate(*target);
    } else {
        Upload(a_texture);
    }
}

void GlTexture::Upload(const Texture& a_texture) {
    // Made here, the levels cost no drawing; a sampler that asks for levels the texture does not have gets them drawn.
    const bool mipMaps = a_texture.GetSampling().mipMaps;
    m_mipMapsStale = !mipMaps;
    m_levels = mipMaps;
    m_gray = false;
    m_readsAgain = a_texture.ReadsAgain();
    // Room set aside for good cannot be set aside again.
    if (std::exchange(m_stored, false)) m_texture.Reset();
    if (a_texture.ReadsBands()) {
        m_kind = GL_TEXTURE_2D;
        glBindTexture(m_kind, m_texture.Get());
        UploadBands(a_texture, mipMaps);
        m_stored = mipMaps;
        return;
    }
    const std::span<const Bitmap> faces = a_texture.Faces();
    const bool cube = faces.size() == Cubemap::k_faceCount;
    m_kind = cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    glBindTexture(m_kind, m_texture.Get());
    Destination to{.target = cube ? GLenum{GL_TEXTURE_CUBE_MAP_POSITIVE_X} : GLenum{GL_TEXTURE_2D},
                   .stored = mipMaps && !faces.empty()};
    if (to.stored) StoreLevels(m_kind, faces.front().Size(), faces.front().GetChannels());
    m_stored = to.stored;
    m_gray = !faces.empty() && faces.front().GetChannels() == Bitmap::Channels::Gray;
    // GL wants the bottom row first, except in a cubemap.
    for (const Bitmap& face : faces) {
        UploadFace(to, face, !cube);
        if (mipMaps) UploadLevelsBelow(to, face, !cube);
        ++to.target;
    }
    a_texture.ReleasePixels();
}

void GlTexture::Allocate(const RenderTexture& a_texture) {
    const RenderTexture::Options& options = a_texture.GetOptions();
    const auto longest = static_cast<unsigned>(std::max(options.size.x, options.size.y));
    m_kind = GL_TEXTURE_2D;
    m_levels = options.mipMaps;
    glBindTexture(m_kind, m_texture.Get());
    glTexStorage2D(GL_TEXTURE_2D, options.mipMaps ? static_cast<GLsizei>(std::bit_width(longest)) : 1,
                   options.depthOnly ? GL_DEPTH_COMPONENT24 : GL_RGBA8, options.size.x, options.size.y);
    AllocateFramebuffers(options);
}

void GlTexture::AllocateFramebuffers(const RenderTexture::Options& a_options) {
    const FramebufferKeeper keeper;
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, a_options.depthOnly ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, m_texture.Get(), 0);
    if (a_options.depthOnly) return;

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    m_isMultisampled = a_options.samples > 1;
    const auto store = [&](GlName& a_buffer, GLenum a_format) {
        glBindRenderbuffer(GL_RENDERBUFFER, a_buffer.Get());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER,
                                         m_isMultisampled ? std::min(a_options.samples, mostSamples) : 0, a_format,
                                         a_options.size.x, a_options.size.y);
    };
    m_hasDepth = a_options.depthBits > 0;
    if (m_hasDepth) store(m_depth, a_options.depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16);
    if (m_isMultisampled) {
        store(m_samples, GL_RGBA8);
        glBindFramebuffer(GL_FRAMEBUFFER, m_multisampled.Get());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_samples.Get());
    }
}

void GlTexture::Resolve(IVec2 a_size) {
    if (!std::exchange(m_unresolved, false)) return;
    const FramebufferKeeper keeper;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_multisampled.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer.Get());
    glBlitFramebuffer(0, 0, a_size.x, a_size.y, 0, 0, a_size.x, a_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
