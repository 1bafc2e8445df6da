#pragma once

#include <cstdint>
#include <span>

#include "engine/render/textures/Bitmap.h"

/// The smaller pictures of a mip chain, made on the processor. Each level is half the one above, rounded down and at
/// least one pixel each way, and each of its pixels is the mean of the two by two above it; an odd last row or column
/// is left out. A software renderer would build them by drawing, which costs it a compile of its own the first time it
/// meets each kind of picture.
namespace MipLevels {

/// The size of the level below one of a_size.
IVec2 Below(IVec2 a_size);
/// The level below a_level, in its rows' order and with its channels.
Bitmap Halved(const Bitmap& a_level);

/// Builds the level below a picture whose rows come a band at a time, from the top, as PngBands gives them. Every band
/// but the last must start on an even row.
class BandHalver {
public:
    BandHalver(IVec2 a_size, Bitmap::Channels a_channels);

    void Add(int a_firstRow, std::span<const std::uint8_t> a_rows);
    /// Once every band is in.
    Bitmap& Level() { return m_below; }

private:
    IVec2 m_size;
    Bitmap m_below;
};

}  // namespace MipLevels
