#pragma once

#include "engine/render/textures/Texture.h"

/// A texture to draw into. RenderSystem lends temporary ones.
class RenderTexture final : public Texture {
public:
    struct Options {
        IVec2 size{1};
        int depthBits = 0;       ///< 0, 16 or 24
        bool mipMaps = false;    ///< made when a shader asks for them; see Shader
        int samples = 1;         ///< to a pixel; more than 1 smooths edges
        bool depthOnly = false;  ///< shaders read its depth, and it has no colour

        bool operator==(const Options&) const = default;
    };

    /// Throws std::invalid_argument for a size that is not positive.
    explicit RenderTexture(const Options& a_options);

    const Options& GetOptions() const { return m_options; }

private:
    Options m_options;
};
