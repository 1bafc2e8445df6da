#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/textures/Color32.h"

/// Pixels in memory, the top row first, with straight alpha. Any thread may use one.
class Bitmap {
public:
    /// The value is the number of bytes to a pixel.
    enum class Channels { Gray = 1, Rgba = 4 };

    Bitmap() = default;
    /// All zeros.
    explicit Bitmap(IVec2 a_size, Channels a_channels = Channels::Rgba);

    /// A grey file without alpha gives Gray, any other Rgba. Throws DataError, which starts with a_source.
    static Bitmap FromPng(std::string_view a_bytes, std::string_view a_source = "PNG");
    /// The size that the file claims, without unpacking it; zero when it is no picture.
    static IVec2 MeasurePng(std::string_view a_bytes);
    std::string ToPng() const;

    IVec2 Size() const { return m_size; }
    Channels GetChannels() const { return m_channels; }
    std::span<std::uint8_t> Bytes() { return m_bytes; }
    std::span<const std::uint8_t> Bytes() const { return m_bytes; }

    /// y counts from the top. A grey pixel keeps the red channel.
    Color32 At(int a_x, int a_y) const;
    void Set(int a_x, int a_y, Color32 a_color);
    /// Upside down.
    Bitmap Flipped() const;

private:
    IVec2 m_size;
    Channels m_channels = Channels::Rgba;
    std::vector<std::uint8_t> m_bytes;
};
