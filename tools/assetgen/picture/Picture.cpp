/*
 * Stores an image row by row, fills it from a function, shrinks it and encodes it as PNG in
 * memory. Colours stay unclamped floating-point values until ToPng turns them into bytes.
 */
#include "assetgen/picture/Picture.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include <stb_image_write.h>

Picture::Picture(int a_width, int a_height, Color a_fill)
    : m_width(a_width), m_height(a_height), m_pixels(static_cast<std::size_t>(a_width) * a_height, a_fill) {}

Picture Picture::Paint(int a_width, int a_height, const std::function<Color(Vec2)>& a_colorAt) {
    Picture picture(a_width, a_height);
    for (int y = 0; y < a_height; ++y) {
        // With a width of 4, x runs from 0.125 to 0.875, so the edges themselves are not sampled.
        for (int x = 0; x < a_width; ++x) picture.At(x, y) = a_colorAt((Vec2(x, y) + 0.5f) / Vec2(a_width, a_height));
    }
    return picture;
}

// Columns and rows beyond the last whole square are dropped: a width of 10 shrunk by 4 gives 2 and
// ignores the last two columns.
Picture Picture::Shrunk(int a_factor) const {
    const int count = a_factor * a_factor;
    Picture result(m_width / a_factor, m_height / a_factor);
    for (int y = 0; y < result.m_height; ++y) {
        for (int x = 0; x < result.m_width; ++x) {
            Color sum = k_clear;
            float weights = 0.0f;
            float alpha = 0.0f;
            for (int i = 0; i < count; ++i) {
                const Color pixel = At(x * a_factor + i % a_factor, y * a_factor + i / a_factor);
                // A clear square keeps its colour, which filtering blends into its neighbours.
                const float weight = pixel.a + 1e-6f;
                sum = sum + pixel * weight;
                weights += weight;
                alpha += pixel.a;
            }
            // Colour is averaged by alpha but alpha plainly: one opaque red pixel among three
            // clear ones gives nearly pure red with alpha 0.25, not a darkened edge.
            result.At(x, y) = (sum * (1.0f / weights)).WithAlpha(alpha / static_cast<float>(count));
        }
    }
    return result;
}

std::string Picture::ToPng() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(m_pixels.size() * 4);
    for (const Color& pixel : m_pixels) {
        for (const float channel : {pixel.r, pixel.g, pixel.b, pixel.a}) {
            // Without the clamp, a channel slightly above 1 would round to 256 and wrap to 0 in a
            // byte.
            bytes.push_back(static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.0f)));
        }
    }
    std::string png;
    // The encoder hands over its data through a plain function pointer, so the lambda captures
    // nothing and gets the string as its context argument.
    const auto append = [](void* a_png, void* a_data, int a_size) {
        static_cast<std::string*>(a_png)->append(static_cast<const char*>(a_data), a_size);
    };
    if (!stbi_write_png_to_func(append, &png, m_width, m_height, 4, bytes.data(), m_width * 4)) {
        throw std::runtime_error("the picture cannot be encoded");
    }
    return png;
}
