#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/render/textures/PngBands.h"
#include "engine/scene/Assets.h"

struct Sampling {
    enum class Filter { Nearest, Linear };
    enum class Wrap { Clamp, Repeat };

    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;
    bool mipMaps = false;

    auto operator<=>(const Sampling&) const = default;
};

/// A picture for shaders; (0, 0) is its lower left corner. A grey one reads as that grey, opaque.
///
/// One read from a file unpacks its pixels only when they are first needed, lets go of them once the renderer holds its
/// own copy, and reads the file again if they are asked for after that; one made in memory keeps them.
class Texture : public Trackable {
public:
    /// Gives the faces afresh. Throws DataError.
    using Reader = std::function<std::vector<Bitmap>()>;
    /// Gives the one face's rows afresh, a band at a time from the top, as RGBA. Throws DataError.
    using BandReader = std::function<void(int a_bandRows, const PngBands::Band& a_band)>;

    explicit Texture(Bitmap a_pixels, Sampling a_sampling = {});
    /// Of one picture of that size, which a_reader gives when it is first needed.
    Texture(IVec2 a_size, Sampling a_sampling, Reader a_reader);

    /// ADDRESS.png, repeating and with mip maps.
    static Asset<Texture> Load(const std::string& a_address);
    /// ADDRESS.png, as a texture of the caller's own. Throws DataError.
    static Asset<Texture> Read(const std::string& a_address, Sampling a_sampling);

    IVec2 Size() const { return m_size; }
    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    const Sampling& GetSampling() const { return m_sampling; }
    void SetSampling(Sampling a_sampling);

    /// One picture; six for a cubemap; none for a render texture, or for a file that can no longer be read, which is
    /// logged.
    std::span<const Bitmap> Faces() const;
    /// For the renderer: whether the pixels, which are not held, can be read a band at a time instead.
    bool ReadsBands() const { return m_bandReader && !m_held && !m_unreadable; }
    /// Whether the pixels come from a file, which can give them again whenever they are asked for.
    bool ReadsAgain() const { return static_cast<bool>(m_reader); }
    /// Gives the rows to a_band as ReadBands says, holding none of them; a file that can no longer be read is logged,
    /// and gives fewer rows than the texture has, or none.
    void ReadBands(int a_bandRows, const PngBands::Band& a_band) const;
    /// What the faces' pixels take, whether or not they are held now; as RGBA until they are first read.
    std::size_t PixelBytes() const { return m_pixelBytes; }
    /// The texture keeps these, and reads no file for them again.
    void SetPixels(Bitmap a_pixels);
    /// Moves on with every change of the pixels.
    std::uint32_t Version() const { return m_version; }

    /// For the renderer, once it has the pixels: a texture that can read them again frees them.
    void ReleasePixels() const;

protected:
    Texture(IVec2 a_size, std::vector<Bitmap> a_faces, Sampling a_sampling, Reader a_reader = {});

private:
    void Hold(std::vector<Bitmap> a_faces) const;

    IVec2 m_size;
    mutable std::vector<Bitmap> m_faces;
    mutable std::size_t m_pixelBytes = 0;
    mutable bool m_held = false;
    mutable bool m_unreadable = false;
    Reader m_reader;
    BandReader m_bandReader;  ///< for a picture from a file that can be read so
    Sampling m_sampling;
    std::uint32_t m_version = 1;
};
