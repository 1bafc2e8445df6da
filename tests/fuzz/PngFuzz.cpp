// A picture read a band of rows at a time, which must give what reading it whole gives.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/data/Json.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/render/textures/PngBands.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    const std::string_view bytes = FuzzGame::Text(a_data, a_size);
    const IVec2 size = PngBands::MeasureStreamable(bytes);
    if (size.x <= 0) return 0;
    std::vector<std::uint8_t> banded;
    int nextRow = 0;
    try {
        PngBands::Read(bytes, "fuzz", 7, [&](int a_firstRow, std::span<const std::uint8_t> a_rows) {
            if (a_firstRow != nextRow) std::abort();
            nextRow += static_cast<int>(a_rows.size() / (static_cast<std::size_t>(size.x) * 4));
            banded.insert(banded.end(), a_rows.begin(), a_rows.end());
        });
    } catch (const DataError&) {
        return 0;
    }
    if (nextRow != size.y) std::abort();
    try {
        const Bitmap whole = Bitmap::FromPng(bytes);
        if (whole.Size() != size || !std::ranges::equal(whole.Bytes(), banded)) std::abort();
    } catch (const DataError&) {
        // The whole reader may refuse what the band reader takes, such as a file with no end chunk.
    }
    return 0;
}
