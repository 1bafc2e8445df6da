#pragma once

#include "engine/core/Files.h"
#include "engine/render/textures/Texture.h"

namespace Texture2D_EncodeToTGA {

/// An uncompressed 32-bit file. Throws std::invalid_argument unless the texture is one picture in memory with four
/// bytes to a pixel, and std::runtime_error when the file cannot be written.
void SaveToTGA(const Texture& a_texture, const Path& a_filePath);

}  // namespace Texture2D_EncodeToTGA
