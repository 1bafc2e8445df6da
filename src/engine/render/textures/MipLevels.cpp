/*
 * Averages a picture down to half its size. Halved hands BandHalver the whole picture as one band;
 * Add finds the pairs of rows in a band, and HalveRow turns each pair into one row of m_below.
 * Nothing is carried from band to band, so both rows of a pair must come together.
 */
#include "engine/render/textures/MipLevels.h"

#include <algorithm>
#include <cstddef>

namespace MipLevels {
namespace {

std::size_t Stride(int a_width, Bitmap::Channels a_channels) {
    return static_cast<std::size_t>(a_width) * static_cast<std::size_t>(a_channels);
}

/// One row of the level below from the two above it, which may be the same row.
void HalveRow(std::span<const std::uint8_t> a_upper, std::span<const std::uint8_t> a_lower, int a_width,
              Bitmap::Channels a_channels, std::span<std::uint8_t> a_out) {
    const auto channels = static_cast<std::size_t>(a_channels);
    const int width = Below({a_width, 1}).x;
    for (int x = 0; x < width; ++x) {
        const std::size_t left = static_cast<std::size_t>(2 * x) * channels;
        // The clamp matters only at width 1, where the column counts twice. At width 5, columns 0
        // to 3 make two pixels and column 4 is not read.
        const std::size_t right = static_cast<std::size_t>(std::min(2 * x + 1, a_width - 1)) * channels;
        for (std::size_t c = 0; c < channels; ++c) {
            const unsigned sum = a_upper[left + c] + a_upper[right + c] + a_lower[left + c] + a_lower[right + c];
            // Adding 2 rounds to the nearest: 10, 11, 11 and 11 sum to 43 and give 11, not 10.
            a_out[static_cast<std::size_t>(x) * channels + c] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
    }
}

}  // namespace

IVec2 Below(IVec2 a_size) {
    return glm::max(a_size / 2, IVec2(1));
}

Bitmap Halved(const Bitmap& a_level) {
    BandHalver halver(a_level.Size(), a_level.GetChannels());
    halver.Add(0, a_level.Bytes());
    return std::move(halver.Level());
}

BandHalver::BandHalver(IVec2 a_size, Bitmap::Channels a_channels)
    : m_size(a_size), m_below(Below(a_size), a_channels) {}

void BandHalver::Add(int a_firstRow, std::span<const std::uint8_t> a_rows) {
    const Bitmap::Channels channels = m_below.GetChannels();
    const std::size_t stride = Stride(m_size.x, channels), strideBelow = Stride(m_below.Size().x, channels);
    const int count = static_cast<int>(a_rows.size() / stride);
    const auto row = [&](int a_row) {
        // The clamp lets a picture one row high pair that row with itself.
        return a_rows.subspan(static_cast<std::size_t>(std::min(a_row, m_size.y - 1) - a_firstRow) * stride, stride);
    };
    // Rows 8 to 11 fill rows 4 and 5 below. In a picture 5 high, row 4 would fill row 2, which
    // m_below lacks, so it is dropped.
    for (int below = (a_firstRow + 1) / 2; below < m_below.Size().y && 2 * below < a_firstRow + count; ++below) {
        HalveRow(row(2 * below), row(2 * below + 1), m_size.x, channels,
                 m_below.Bytes().subspan(static_cast<std::size_t>(below) * strideBelow, strideBelow));
    }
}

}  // namespace MipLevels
