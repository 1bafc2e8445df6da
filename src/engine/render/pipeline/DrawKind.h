#pragma once

#include <compare>
#include <string>
#include <vector>

#include "engine/core/data/Fields.h"

/// A texture as a program reads it, in what the driver builds a program's code for: its shape and form, and how it is
/// sampled, but not its size or pixels.
struct TextureKind {
    static void Describe(Fields<TextureKind>& a_fields);

    std::string name;  ///< of the shader's sampler
    bool cube = false;
    bool gray = false;
    bool wideByPowerOfTwo = true;  ///< whether its width is a power of two
    bool highByPowerOfTwo = true;
    bool levels = false;  ///< whether it has mip maps
    bool linear = true;
    bool repeats = false;
    bool samplesLevels = false;

    auto operator<=>(const TextureKind&) const = default;
};

/// One kind of draw, as a graphics driver tells draws apart when it builds the code that runs them: a pass of a shader
/// with its keywords, vertices with or without texture coordinates, the kind of target (the window, or a texture's
/// depth, samples and levels) and the kinds of the textures it reads. A software renderer takes up to a tenth of a
/// second to build each, at the first draw of that kind; one drawn ahead of time costs nothing later.
struct DrawKind {
    static void Describe(Fields<DrawKind>& a_fields);

    std::string shader;
    int pass = 0;
    std::vector<std::string> keywords;  ///< enabled, in the shader's order
    bool textured = false;              ///< whether the vertices carry texture coordinates
    bool window = true;                 ///< drawn into the window; else into a texture like the one below
    int depthBits = 0;
    int samples = 1;
    bool levels = false;
    bool depthOnly = false;
    std::vector<TextureKind> textures;  ///< in the order of the program's samplers

    auto operator<=>(const DrawKind&) const = default;
};
