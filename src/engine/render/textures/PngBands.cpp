#include "engine/render/textures/PngBands.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

#include <zlib.h>

#include "engine/core/Format.h"
#include "engine/core/data/Json.h"

namespace {

constexpr std::string_view k_signature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t k_chunkHeaderBytes = 8;
constexpr std::size_t k_chunkTrailerBytes = 4;  ///< its check sum, which is not checked, as by Bitmap::FromPng
constexpr std::size_t k_headerBytes = 13;
constexpr int k_channels = 4;
constexpr std::uint8_t k_rgba = 6;

std::uint32_t BigEndian(std::string_view a_bytes) {
    std::uint32_t value = 0;
    for (const char byte : a_bytes.substr(0, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

struct Chunk {
    std::string_view type;
    std::string_view data;
};

/// Walks the chunks after the signature.
class Chunks {
public:
    explicit Chunks(std::string_view a_bytes) : m_rest(a_bytes.substr(std::min(a_bytes.size(), k_signature.size()))) {}

    /// False at the end, or where the file is cut short.
    bool Next(Chunk& a_chunk) {
        m_cutShort = !m_rest.empty();
        if (m_rest.size() < k_chunkHeaderBytes) return false;
        const std::size_t length = BigEndian(m_rest);
        if (length > m_rest.size() - k_chunkHeaderBytes) return false;
        a_chunk = {m_rest.substr(4, 4), m_rest.substr(k_chunkHeaderBytes, length)};
        m_cutShort = m_rest.size() < k_chunkHeaderBytes + length + k_chunkTrailerBytes;
        m_rest = m_rest.substr(std::min(m_rest.size(), k_chunkHeaderBytes + length + k_chunkTrailerBytes));
        return true;
    }
    /// Whether the last chunk asked for, or the one after it, was not there in full.
    bool CutShort() const { return m_cutShort; }

private:
    std::string_view m_rest;
    bool m_cutShort = false;
};

std::uint8_t Paeth(int a_left, int a_up, int a_upLeft) {
    const int left = std::abs(a_up - a_upLeft), up = std::abs(a_left - a_upLeft),
              upLeft = std::abs(a_left + a_up - 2 * a_upLeft);
    if (left <= up && left <= upLeft) return static_cast<std::uint8_t>(a_left);
    return static_cast<std::uint8_t>(up <= upLeft ? a_up : a_upLeft);
}

/// Undoes a row's filter in place, given the row above as it was unfiltered. A light map holds millions of bytes, so
/// each filter has a loop of its own, and the first pixel, which has none to its left, is undone apart.
void Unfilter(std::uint8_t a_filter, std::span<std::uint8_t> a_row, std::span<const std::uint8_t> a_above) {
    const std::size_t first = std::min<std::size_t>(k_channels, a_row.size());
    const auto undo = [&](auto a_first, auto a_rest) {
        for (std::size_t i = 0; i < first; ++i) a_row[i] = static_cast<std::uint8_t>(a_row[i] + a_first(i));
        for (std::size_t i = first; i < a_row.size(); ++i) a_row[i] = static_cast<std::uint8_t>(a_row[i] + a_rest(i));
    };
    const auto up = [&](std::size_t a_i) { return a_above[a_i]; };
    const auto none = [](std::size_t) { return 0; };
    switch (a_filter) {
        case 0: break;
        case 1: undo(none, [&](std::size_t a_i) { return a_row[a_i - k_channels]; }); break;
        case 2: undo(up, up); break;
        case 3:
            undo([&](std::size_t a_i) { return a_above[a_i] / 2; },
                 [&](std::size_t a_i) { return (a_row[a_i - k_channels] + a_above[a_i]) / 2; });
            break;
        case 4:
            // With nothing to the left, the guess is the byte above.
            undo(up, [&](std::size_t a_i) {
                return Paeth(a_row[a_i - k_channels], a_above[a_i], a_above[a_i - k_channels]);
            });
            break;
        default: throw DataError("a row has an unknown filter");
    }
}

struct InflaterEnd {
    void operator()(z_stream* a_stream) const {
        inflateEnd(a_stream);
        delete a_stream;
    }
};

/// Inflates the picture's data, chunk after chunk, into whole rows with their filter byte in front. It inflates many
/// rows at a time: the inflater keeps a copy of what it gives for its window, and slows at each end of its output.
class Rows {
public:
    explicit Rows(std::size_t a_rowBytes)
        : m_rowBytes(a_rowBytes + 1),
          m_out(std::max<std::size_t>(1, k_inflatedBytes / m_rowBytes) * m_rowBytes),
          m_stream(new z_stream{}) {
        if (inflateInit(m_stream.get()) != Z_OK) throw DataError("the inflater cannot start");
    }

    /// Gives each row that a_data completes.
    template <class OnRow>
    void Feed(std::string_view a_data, const OnRow& a_onRow) {
        m_stream->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(a_data.data()));
        m_stream->avail_in = static_cast<uInt>(a_data.size());
        // Output that filled the rows may have left more inside the inflater, with no input left to give.
        for (bool more = true; more && !m_ended;) {
            m_stream->next_out = m_out.data() + m_filled;
            m_stream->avail_out = static_cast<uInt>(m_out.size() - m_filled);
            const int result = inflate(m_stream.get(), Z_NO_FLUSH);
            const bool stalled = result == Z_BUF_ERROR && m_stream->avail_in == 0;
            if (result != Z_OK && result != Z_STREAM_END && !stalled) throw DataError("its data are damaged");
            m_ended = result == Z_STREAM_END;
            more = !stalled && (m_stream->avail_in > 0 || m_stream->avail_out == 0);
            m_filled = m_out.size() - m_stream->avail_out;
            std::size_t row = 0;
            for (; row + m_rowBytes <= m_filled; row += m_rowBytes) {
                a_onRow(m_out[row], std::span(m_out).subspan(row + 1, m_rowBytes - 1));
            }
            // The start of a row that the next chunk completes.
            std::copy(m_out.begin() + static_cast<std::ptrdiff_t>(row),
                      m_out.begin() + static_cast<std::ptrdiff_t>(m_filled), m_out.begin());
            m_filled -= row;
        }
    }

private:
    static constexpr std::size_t k_inflatedBytes = 256 << 10;  ///< at most, unless one row is longer

    std::size_t m_rowBytes;  ///< with the filter byte
    std::vector<std::uint8_t> m_out;
    std::size_t m_filled = 0;
    bool m_ended = false;
    std::unique_ptr<z_stream, InflaterEnd> m_stream;
};

}  // namespace

bool PngBands::ChunksAreWhole(std::string_view a_bytes) {
    if (!a_bytes.starts_with(k_signature)) return false;
    Chunks chunks(a_bytes);
    Chunk chunk;
    while (chunks.Next(chunk)) {
        if (chunk.type == "IEND") return true;
        if (chunks.CutShort()) return false;
    }
    return !chunks.CutShort();
}

IVec2 PngBands::MeasureStreamable(std::string_view a_bytes) {
    if (!a_bytes.starts_with(k_signature)) return {};
    Chunks chunks(a_bytes);
    Chunk header;
    if (!chunks.Next(header) || header.type != "IHDR" || header.data.size() != k_headerBytes) return {};
    const IVec2 size{BigEndian(header.data), BigEndian(header.data.substr(4))};
    const auto field = [&](std::size_t a_at) { return static_cast<std::uint8_t>(header.data[a_at]); };
    const bool eightBitRgba = field(8) == 8 && field(9) == k_rgba;
    const bool plain = field(10) == 0 && field(11) == 0 && field(12) == 0;  // deflated, filtered by row, in order
    const bool sensible = size.x > 0 && size.y > 0 && size.x <= (1 << 16) && size.y <= (1 << 16);
    return eightBitRgba && plain && sensible ? size : IVec2{};
}

void PngBands::Read(std::string_view a_bytes, std::string_view a_source, int a_bandRows, const Band& a_band) {
    const IVec2 size = MeasureStreamable(a_bytes);
    if (size.x <= 0) throw DataError(Format("{0}: not a picture that can be read a band at a time", a_source));
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * k_channels;
    const auto bandRows = static_cast<std::size_t>(std::clamp(a_bandRows, 1, size.y));
    std::vector<std::uint8_t> band(bandRows * rowBytes);
    std::vector<std::uint8_t> above(rowBytes);
    int row = 0;
    const auto onRow = [&](std::uint8_t a_filter, std::span<std::uint8_t> a_row) {
        if (row >= size.y) throw DataError("it holds more rows than it says");
        Unfilter(a_filter, a_row, above);
        std::ranges::copy(a_row, above.begin());
        const std::size_t inBand = static_cast<std::size_t>(row) % bandRows;
        std::ranges::copy(a_row, band.begin() + static_cast<std::ptrdiff_t>(inBand * rowBytes));
        ++row;
        if (inBand + 1 == bandRows || row == size.y) {
            a_band(row - static_cast<int>(inBand) - 1, std::span(band).first((inBand + 1) * rowBytes));
        }
    };
    try {
        Rows rows(rowBytes);
        Chunks chunks(a_bytes);
        for (Chunk chunk; chunks.Next(chunk) && chunk.type != "IEND";) {
            if (chunk.type == "IDAT") rows.Feed(chunk.data, onRow);
        }
        if (row < size.y) throw DataError("it is cut short");
    } catch (const DataError& error) {
        throw DataError(Format("{0}: not a picture ({1})", a_source, error.what()));
    }
}
