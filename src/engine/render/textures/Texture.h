#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/textures/Bitmap.h"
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
class Texture : public Trackable {
public:
    explicit Texture(Bitmap a_pixels, Sampling a_sampling = {});

    /// ADDRESS.png, repeating and with mip maps.
    static Asset<Texture> Load(const std::string& a_address);
    /// ADDRESS.png, as a texture of the caller's own. Throws DataError.
    static Asset<Texture> Read(const std::string& a_address, Sampling a_sampling);

    IVec2 Size() const { return m_size; }
    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    const Sampling& GetSampling() const { return m_sampling; }
    void SetSampling(Sampling a_sampling);

    /// One picture; six for a cubemap; none for a render texture.
    std::span<const Bitmap> Faces() const { return m_faces; }
    void SetPixels(Bitmap a_pixels);
    /// Moves on with every change.
    std::uint32_t Version() const { return m_version; }

protected:
    Texture(IVec2 a_size, std::vector<Bitmap> a_faces, Sampling a_sampling);

private:
    IVec2 m_size;
    std::vector<Bitmap> m_faces;
    Sampling m_sampling;
    std::uint32_t m_version = 1;
};
