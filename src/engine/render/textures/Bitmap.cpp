/*
 * Turns PNG bytes into tightly packed rows of pixels and back, with stb doing the coding. FromPng
 * settles on one or four bytes to a pixel, and later offsets follow from that: a pixel starts at
 * (y * width + x) * channels. At and Set check no range, so callers must keep x and y within
 * Size().
 */
#include "engine/render/textures/Bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/Format.h"
#include "engine/core/data/Json.h"
#include "engine/render/textures/PngBands.h"

// Widening the first factor makes the whole product std::size_t, so a large picture does not
// overflow int.
Bitmap::Bitmap(IVec2 a_size, Channels a_channels)
    : m_size(a_size),
      m_channels(a_channels),
      m_bytes(static_cast<std::size_t>(a_size.x) * a_size.y * static_cast<int>(a_channels)) {}

Bitmap Bitmap::FromPng(std::string_view a_bytes, std::string_view a_source) {
    if (!PngBands::ChunksAreWhole(a_bytes)) throw DataError(Format("{0}: not a picture (it is cut short)", a_source));
    const auto* file = reinterpret_cast<const stbi_uc*>(a_bytes.data());
    const int length = static_cast<int>(a_bytes.size());
    IVec2 size;
    int stored = 0;
    stbi_info_from_memory(file, length, &size.x, &size.y, &stored);
    // The file's channel count decides what stb is asked for: 1 stays Gray, while 2 (grey with
    // alpha), 3 and 4 become Rgba.
    const Channels channels = stored == 1 ? Channels::Gray : Channels::Rgba;
    // The pointer frees stb's memory on every way out, also when making the bitmap throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file, length, &size.x, &size.y, &stored, static_cast<int>(channels)), stbi_image_free);
    if (!pixels) throw DataError(Format("{0}: not a picture ({1})", a_source, stbi_failure_reason()));

    Bitmap bitmap(size, channels);
    std::copy_n(pixels.get(), bitmap.m_bytes.size(), bitmap.m_bytes.begin());
    return bitmap;
}

IVec2 Bitmap::MeasurePng(std::string_view a_bytes) {
    IVec2 size{};
    const bool known = stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(a_bytes.data()),
                                             static_cast<int>(a_bytes.size()), &size.x, &size.y, nullptr) != 0;
    return known ? size : IVec2{};
}

std::string Bitmap::ToPng() const {
    std::string png;
    const auto append = [](void* a_png, void* a_data, int a_size) {
        static_cast<std::string*>(a_png)->append(static_cast<const char*>(a_data), a_size);
    };
    // The last argument, a row step of 0, tells stb that the rows are packed.
    if (m_bytes.empty() ||
        !stbi_write_png_to_func(append, &png, m_size.x, m_size.y, static_cast<int>(m_channels), m_bytes.data(), 0)) {
        throw std::runtime_error("the picture cannot be encoded");
    }
    return png;
}

Color32 Bitmap::At(int a_x, int a_y) const {
    const std::size_t index = static_cast<std::size_t>(a_y) * m_size.x + a_x;
    Color32 color;
    if (m_channels == Channels::Gray) {
        // Alpha keeps the 255 that Color32 starts with.
        color.r = color.g = color.b = m_bytes[index];
    } else {
        color.r = m_bytes[index * 4];
        color.g = m_bytes[index * 4 + 1];
        color.b = m_bytes[index * 4 + 2];
        color.a = m_bytes[index * 4 + 3];
    }
    return color;
}

void Bitmap::Set(int a_x, int a_y, Color32 a_color) {
    const std::uint8_t bytes[] = {a_color.r, a_color.g, a_color.b, a_color.a};
    const int count = static_cast<int>(m_channels);
    // Gray takes only the first byte, red. In an Rgba bitmap 4 wide, (2, 1) is pixel 6 and fills
    // bytes 24 to 27.
    std::copy_n(bytes, count, &m_bytes[(static_cast<std::size_t>(a_y) * m_size.x + a_x) * count]);
}

Bitmap Bitmap::Flipped() const {
    Bitmap flipped(m_size, m_channels);
    const std::size_t stride = static_cast<std::size_t>(m_size.x) * static_cast<int>(m_channels);
    for (int y = 0; y < m_size.y; ++y) {
        // With 4 rows, row 0 goes to 3 and row 1 to 2.
        std::copy_n(m_bytes.data() + y * stride, stride, flipped.m_bytes.data() + (m_size.y - 1 - y) * stride);
    }
    return flipped;
}
