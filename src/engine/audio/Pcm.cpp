/*
 * Turns WAV bytes in memory into 16-bit samples and back. MeasureWav does the checking and reports
 * where the samples lie, FromWav copies them out by that layout, and ToWav builds the nested
 * chunks from the inside outwards. Input that cannot be read ends in a DataError.
 */
#include "engine/audio/Pcm.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/data/Json.h"

namespace {

static_assert(std::endian::native == std::endian::little, "WAV fields are copied as they lie in the file");

constexpr std::uint16_t k_integerEncoding = 1;
constexpr std::uint16_t k_bitsPerSample = 16;
constexpr std::uint32_t k_maxSampleRate = 384000;
constexpr std::size_t k_tagSize = 4;
constexpr std::size_t k_chunkHeaderSize = 8;

// Copied byte for byte to and from the file, so the order and width of the fields are the file's
// own. They pack into 16 bytes without padding.
struct FormatChunk {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

template <class T>
T ReadValue(std::string_view a_bytes) {
    if (a_bytes.size() < sizeof(T)) throw DataError("the file is cut short");
    T value{};
    std::memcpy(&value, a_bytes.data(), sizeof(T));
    return value;
}

template <class T>
std::string BytesOf(const T* a_values, std::size_t a_count = 1) {
    return {reinterpret_cast<const char*>(a_values), a_count * sizeof(T)};
}

// Walks the chunks from the front and returns the body of the first with this tag, as a view into
// the caller's bytes. Fewer than eight bytes left over end the search.
std::string_view FindChunk(std::string_view a_chunks, std::string_view a_tag) {
    while (a_chunks.size() >= k_chunkHeaderSize) {
        // The loop condition vouches for the eight header bytes, so neither substr can start past
        // the end.
        const std::size_t size = ReadValue<std::uint32_t>(a_chunks.substr(k_tagSize));
        const std::string_view body = a_chunks.substr(k_chunkHeaderSize);
        if (size > body.size()) throw DataError("the file is cut short");
        if (a_chunks.starts_with(a_tag)) return body.substr(0, size);
        // A body of 5 bytes has one of padding after it, so 6 are skipped. The clamp is for a last
        // chunk whose padding is absent, where substr would throw std::out_of_range.
        a_chunks = body.substr(std::min(size + size % 2, body.size()));  // chunks are padded to even sizes
    }
    throw DataError("no \"" + std::string(a_tag) + "\" chunk");
}

// Adds no padding byte. The bodies built here have even sizes: 16 bytes of format, two for each
// sample, and tags and headers of four and eight.
std::string Chunk(std::string_view a_tag, const std::string& a_body) {
    const auto size = static_cast<std::uint32_t>(a_body.size());
    return std::string(a_tag) + BytesOf(&size) + a_body;
}

}  // namespace

Pcm::WavLayout Pcm::MeasureWav(std::string_view a_bytes) {
    if (!a_bytes.starts_with("RIFF")) throw DataError("not a WAV file");
    // The outermost chunk is read like the others, so bytes after its stated size are ignored, and
    // a size beyond the end is an error.
    const std::string_view content = FindChunk(a_bytes, "RIFF");
    if (!content.starts_with("WAVE")) throw DataError("not a WAV file");
    const std::string_view chunks = content.substr(k_tagSize);

    // A longer format chunk is accepted, as only its first 16 bytes are read.
    const auto format = ReadValue<FormatChunk>(FindChunk(chunks, "fmt "));
    if (format.encoding != k_integerEncoding || format.bitsPerSample != k_bitsPerSample) {
        throw DataError("the samples are not uncompressed 16-bit ones");
    }
    if (format.channels != 1 && format.channels != 2) throw DataError("the sound is neither mono nor stereo");
    if (format.sampleRate == 0 || format.sampleRate > k_maxSampleRate) throw DataError("bad sample rate");

    const std::string_view data = FindChunk(chunks, "data");
    // The data view points into a_bytes, which makes the pointer difference an offset in the file.
    // The division drops an incomplete last frame: 10 bytes of stereo make 2 frames.
    const WavLayout layout{.sampleRate = static_cast<int>(format.sampleRate),
                           .channels = format.channels,
                           .firstByte = static_cast<std::size_t>(data.data() - a_bytes.data()),
                           .frames = data.size() / (sizeof(std::int16_t) * format.channels)};
    if (layout.frames == 0) throw DataError("the file holds no samples");
    return layout;
}

Pcm Pcm::FromWav(std::string_view a_bytes) {
    const WavLayout layout = MeasureWav(a_bytes);
    Pcm pcm{.sampleRate = layout.sampleRate, .channels = layout.channels};
    pcm.samples.resize(layout.frames * static_cast<std::size_t>(layout.channels));
    std::memcpy(pcm.samples.data(), a_bytes.data() + layout.firstByte, pcm.samples.size() * sizeof(std::int16_t));
    return pcm;
}

std::string Pcm::ToWav() const {
    // Stereo has 4 bytes to a frame, which at 44100 Hz makes 176400 bytes per second.
    const auto bytesPerFrame = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    const FormatChunk format{.encoding = k_integerEncoding,
                             .channels = static_cast<std::uint16_t>(channels),
                             .sampleRate = static_cast<std::uint32_t>(sampleRate),
                             .bytesPerSecond = static_cast<std::uint32_t>(sampleRate * bytesPerFrame),
                             .bytesPerFrame = bytesPerFrame,
                             .bitsPerSample = k_bitsPerSample};
    return Chunk("RIFF",
                 "WAVE" + Chunk("fmt ", BytesOf(&format)) + Chunk("data", BytesOf(samples.data(), samples.size())));
}
