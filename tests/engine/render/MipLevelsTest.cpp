/*
 * Checks the halving of pictures into mip levels: the size of the level below, the averages inside
 * it, and that building it from bands of rows gives the same bytes as halving the whole picture.
 * The band test feeds a seeded noise picture to a BandHalver and takes Halved as the reference, so
 * the hand-worked averages in the first test support the second.
 */
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/textures/MipLevels.h"

namespace {

Bitmap Noise(IVec2 a_size, Bitmap::Channels a_channels) {
    Bitmap pixels(a_size, a_channels);
    std::uint32_t state = 99;
    for (std::uint8_t& byte : pixels.Bytes()) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return pixels;
}

TEST(MipLevels, EachLevelHalvesTheOneAboveDownToAPixelAndAveragesTheTwoByTwoItCovers) {
    // Sides halve rounding down but stop at one, so 5x3 gives 2x1 and 1x1 stays itself.
    for (const auto& [size, below] : {std::pair{IVec2(5, 3), IVec2(2, 1)}, std::pair{IVec2(1, 4), IVec2(1, 2)},
                                      std::pair{IVec2(1, 1), IVec2(1, 1)}, std::pair{IVec2(64, 2), IVec2(32, 1)}}) {
        EXPECT_EQ(MipLevels::Below(size), below) << size.x << "x" << size.y;
    }
    Bitmap gray({3, 3}, Bitmap::Channels::Gray);
    // The four used values add up to 101, and 25.25 becomes 25; a 255 leaking in from the edge
    // would raise it.
    const std::vector<std::uint8_t> values{10, 20, 255, 30, 41, 255, 255, 255, 255};
    std::ranges::copy(values, gray.Bytes().begin());
    const Bitmap halved = MipLevels::Halved(gray);
    ASSERT_EQ(halved.Size(), IVec2(1));
    EXPECT_EQ(halved.GetChannels(), Bitmap::Channels::Gray);
    EXPECT_EQ(halved.Bytes()[0], 25) << "(10 + 20 + 30 + 41) / 4, rounded; the odd last row and column are left out";

    Bitmap column({1, 2}, Bitmap::Channels::Gray);
    column.Bytes()[0] = 200;
    column.Bytes()[1] = 100;
    EXPECT_EQ(MipLevels::Halved(column).Bytes()[0], 150) << "a side of one pixel counts it twice";
}

TEST(MipLevels, BuiltBandByBandTheLevelBelowIsTheOneBuiltFromTheWholePicture) {
    for (const IVec2& size : {IVec2(37, 23), IVec2(16, 8), IVec2(9, 1)}) {
        const Bitmap whole = Noise(size, Bitmap::Channels::Rgba);
        MipLevels::BandHalver halver(size, Bitmap::Channels::Rgba);
        const std::size_t stride = static_cast<std::size_t>(size.x) * 4;
        // With 23 rows the last band holds three, the final one without a partner; the single row
        // of 9x1 pairs with itself.
        for (int first = 0; first < size.y; first += 4) {
            const int count = std::min(4, size.y - first);
            halver.Add(first, whole.Bytes().subspan(first * stride, count * stride));
        }
        const Bitmap expected = MipLevels::Halved(whole);
        ASSERT_EQ(halver.Level().Size(), expected.Size());
        EXPECT_TRUE(std::ranges::equal(halver.Level().Bytes(), expected.Bytes())) << size.x << "x" << size.y;
    }
}

}  // namespace
