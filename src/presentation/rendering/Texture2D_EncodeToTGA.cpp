/*
 * Builds a whole TGA image in memory, header first and then pixels, and writes it in one go.
 */
#include "presentation/rendering/Texture2D_EncodeToTGA.h"

#include <cstdint>
#include <initializer_list>
#include <stdexcept>

void Texture2D_EncodeToTGA::SaveToTGA(const Texture& a_texture, const Path& a_filePath) {
    const auto faces = a_texture.Faces();
    const IVec2 size = a_texture.Size();
    // The header stores width and height in 16 bits each.
    if (faces.size() != 1 || faces[0].GetChannels() != Bitmap::Channels::Rgba ||
        std::max(size.x, size.y) > UINT16_MAX) {
        throw std::invalid_argument("the texture's data do not suit a 32-bit TGA file");
    }
    std::string file;
    const auto append = [&file](std::initializer_list<int> a_bytes) {
        for (const int byte : a_bytes) file += static_cast<char>(byte);
    };
    constexpr int k_trueColour = 2, k_bitsPerPixel = 32, k_alphaBits = 8;
    // These are the first 12 of 18 header bytes: no identifier, no colour map, origin at zero.
    append({0, 0, k_trueColour, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Sizes go low byte first, and the cast in append drops the higher bits: 300 is written as 44,
    // 1.
    append({size.x, size.x >> 8, size.y, size.y >> 8, k_bitsPerPixel, k_alphaBits});
    // The descriptor byte leaves the origin at the bottom left, so the last row goes first.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            const Color32 pixel = faces[0].At(x, y);
            // TGA stores blue before green and red.
            append({pixel.b, pixel.g, pixel.r, pixel.a});
        }
    }
    if (const auto written = Files::Write(a_filePath, file); !written) throw std::runtime_error(written.error);
}
