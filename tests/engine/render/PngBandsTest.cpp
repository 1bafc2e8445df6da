/*
 * Checks reading a PNG a few rows at a time against decoding it whole, and the refusal of files
 * that cannot be read so. Noise pictures are written with ToPng, then handed to PngBands whole,
 * cut short or spliced with foreign bytes. Damage has to surface as a DataError.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/data/Json.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/render/textures/PngBands.h"

namespace {

/// Noisy enough that the writer filters its rows every way it can.
Bitmap Noise(IVec2 a_size) {
    Bitmap pixels(a_size);
    std::uint32_t state = 12345;
    const auto bytes = pixels.Bytes();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The seed is fixed, so a failure repeats with the same pixels. Even rows lose their low
        // four bits, so 0xAB becomes 0xA0 there.
        state = state * 1103515245u + 12345u;
        // Every other row in runs of like values, which the writer filters otherwise.
        const bool coarse = i / (static_cast<std::size_t>(a_size.x) * 4) % 2 == 0;
        bytes[i] = static_cast<std::uint8_t>(state >> 24) & (coarse ? 0xF0 : 0xFF);
    }
    return pixels;
}

TEST(PngBands, GiveThePixelsThatAWholeReadingGivesBandByBandFromTheTop) {
    const std::string png = Noise({37, 23}).ToPng();
    ASSERT_EQ(PngBands::MeasureStreamable(png), IVec2(37, 23));
    std::vector<std::uint8_t> rows;
    std::vector<int> firstRows;
    PngBands::Read(png, "Noise.png", 5, [&](int a_firstRow, std::span<const std::uint8_t> a_rows) {
        // The rows are copied out, so the comparison below does not depend on the span after the
        // callback returns.
        firstRows.push_back(a_firstRow);
        rows.insert(rows.end(), a_rows.begin(), a_rows.end());
    });
    EXPECT_EQ(firstRows, (std::vector<int>{0, 5, 10, 15, 20})) << "the last band is short";
    const Bitmap whole = Bitmap::FromPng(png, "Noise.png");
    EXPECT_TRUE(std::ranges::equal(rows, whole.Bytes()));
}

TEST(PngBands, TakeOnlyEightBitColourWithAlphaAndNameTheFileOfADamagedOne) {
    // A value-initialised size is the answer for what cannot be streamed, whether a valid gray PNG
    // or no PNG at all; neither throws.
    EXPECT_EQ(PngBands::MeasureStreamable(Bitmap({4, 4}, Bitmap::Channels::Gray).ToPng()), IVec2());
    EXPECT_EQ(PngBands::MeasureStreamable("not a picture"), IVec2());

    const std::string png = Noise({16, 16}).ToPng();
    const auto ignore = [](int, std::span<const std::uint8_t>) {};
    // The signature and header chunk take 33 bytes, so a cut at 40 leaves the size readable and
    // breaks the file inside the next chunk.
    for (const std::string& damaged : {png.substr(0, png.size() / 2), png.substr(0, 40) + std::string(200, 'x')}) {
        EXPECT_THROW(
            {
                try {
                    PngBands::Read(damaged, "Damaged.png", 4, ignore);
                } catch (const DataError& error) {
                    EXPECT_TRUE(std::string(error.what()).starts_with("Damaged.png: "));
                    // Rethrown so that EXPECT_THROW still sees it after the message has been
                    // checked.
                    throw;
                }
            },
            DataError);
    }
}

TEST(PngBands, AFileIsWholeOnlyIfEveryChunkItAnnouncesIsThere) {
    const std::string png = Noise({8, 8}).ToPng();
    ASSERT_TRUE(PngBands::ChunksAreWhole(png));
    // The closing chunk is 12 bytes: length, type and checksum, with no data. The body without it
    // still counts as whole, since the chunks it announces are all there.
    const std::string end = png.substr(png.size() - 12);
    const std::string body = png.substr(0, png.size() - 12);
    // A data chunk that claims about a gigabyte, in a file of a few hundred bytes.
    const std::string huge = std::string("\x3c\x00\x00\x00IDAT", 8) + "1234";
    struct Case {
        std::string bytes;
        bool whole;
    };
    for (const auto& [bytes, whole] : {Case{body, true}, Case{body + huge + end, false},
                                       Case{png.substr(0, png.size() - 20), false}, Case{"not a picture", false}}) {
        EXPECT_EQ(PngBands::ChunksAreWhole(bytes), whole) << bytes.size() << " bytes";
    }
    EXPECT_THROW(Bitmap::FromPng(body + huge + end), DataError);
}

}  // namespace
