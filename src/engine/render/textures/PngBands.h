#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "engine/core/math/Math.h"

/// Unpacks a PNG a band of rows at a time, from the top, so that a large picture can go to the renderer without being
/// held whole: the file's bytes, the band and the inflater's window are all it holds. Only the kind that the build
/// makes of lighting and scenery is taken this way, 8-bit RGBA and not interlaced; Bitmap::FromPng reads the rest.
namespace PngBands {

/// The rows' number from the top, and the rows as RGBA.
using Band = std::function<void(int a_firstRow, std::span<const std::uint8_t> a_rows)>;

/// Whether every chunk up to the end chunk is there in full, as its header says. A damaged length would otherwise
/// have a reader set aside as much as it claims, up to a gigabyte, before finding that the file is shorter.
bool ChunksAreWhole(std::string_view a_bytes);
/// Of that kind; zero when the file is not.
IVec2 MeasureStreamable(std::string_view a_bytes);
/// Throws DataError, naming a_source.
void Read(std::string_view a_bytes, std::string_view a_source, int a_bandRows, const Band& a_band);

}  // namespace PngBands
