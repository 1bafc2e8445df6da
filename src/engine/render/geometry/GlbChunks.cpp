#include "engine/render/geometry/GlbChunks.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "engine/core/Format.h"
#include "engine/core/Memory.h"
#include "engine/core/data/Json.h"

namespace {

constexpr std::uint32_t k_magic = 0x46546C67;  // "glTF"
constexpr std::uint32_t k_jsonChunk = 0x4E4F534A;
constexpr std::uint32_t k_binChunk = 0x004E4942;
constexpr std::size_t k_header = 12;
constexpr std::size_t k_chunkHeader = 8;
/// A name that no file of the parser's can have, as it has no way to reach any.
constexpr std::string_view k_bufferName = "binary chunk ";
/// Copied at a time, before the pages that it came from are handed back.
constexpr std::size_t k_piece = 1 << 20;

/// A buffer of the file's JSON that has no "uri": where its object opens, and the text of its "byteLength".
struct Unnamed {
    std::size_t open = 0;
    std::string_view byteLength;
};

/// Follows the JSON text just far enough to find the objects of its top-level "buffers" array that have no "uri". Keys
/// are compared as written. Gives none for a text that it cannot follow; the parser then says what is wrong with it.
std::vector<Unnamed> FindUnnamedBuffers(std::string_view a_json) {
    struct Level {
        char kind;
        bool expectsKey = false;
        std::string_view key;
    };
    std::vector<Level> levels;
    std::vector<Unnamed> found;
    Unnamed buffer;
    bool named = false;
    // The levels of the root object, its "buffers" array and a buffer's object.
    const auto inBuffer = [&] { return levels.size() == 3 && levels[1].kind == '[' && levels[0].key == "buffers"; };
    for (std::size_t i = 0; i < a_json.size(); ++i) {
        const char c = a_json[i];
        if (c == '"') {
            const std::size_t start = ++i;
            for (; i < a_json.size() && a_json[i] != '"'; ++i) i += a_json[i] == '\\';
            if (i >= a_json.size()) return {};
            if (levels.empty() || !levels.back().expectsKey) continue;
            levels.back().expectsKey = false;
            levels.back().key = a_json.substr(start, i - start);
            if (!inBuffer()) continue;
            named |= levels.back().key == "uri";
            if (levels.back().key != "byteLength") continue;
            const std::size_t value = a_json.find_first_not_of(" \t\r\n:", i + 1);
            if (value == std::string_view::npos) return {};
            buffer.byteLength = a_json.substr(value, a_json.find_first_of(" \t\r\n,}", value) - value);
        } else if (c == '{' || c == '[') {
            levels.push_back({c, c == '{'});
            if (inBuffer() && c == '{') {
                buffer = {.open = i + 1};
                named = false;
            }
        } else if (c == '}' || c == ']') {
            if (levels.empty() || levels.back().kind != (c == '}' ? '{' : '[')) return {};
            if (c == '}' && inBuffer() && !named) found.push_back(buffer);
            levels.pop_back();
        } else if (c == ',' && !levels.empty()) {
            levels.back().expectsKey = levels.back().kind == '{';
        }
    }
    return levels.empty() ? found : std::vector<Unnamed>();
}

std::uint32_t Word(std::string_view a_bytes, std::size_t a_at) {
    std::uint32_t word = 0;
    if (a_at + sizeof(word) <= a_bytes.size()) std::memcpy(&word, a_bytes.data() + a_at, sizeof(word));
    return word;
}

}  // namespace

GlbChunks::GlbChunks(std::string& a_bytes) {
    const std::string_view bytes = a_bytes;
    const std::size_t length = Word(bytes, 8);
    const std::size_t jsonLength = Word(bytes, 12);
    const std::size_t jsonEnd = k_header + k_chunkHeader + jsonLength;
    if (Word(bytes, 0) != k_magic || Word(bytes, 4) != 2 || length > bytes.size() || jsonLength == 0 ||
        jsonEnd > length || Word(bytes, 16) != k_jsonChunk) {
        throw DataError("is not a binary glTF file");
    }
    m_json = bytes.substr(k_header + k_chunkHeader, jsonLength);
    if (jsonEnd == length) return;
    const std::size_t binLength = Word(bytes, jsonEnd);
    if (binLength < 4 || binLength % 4 != 0 || jsonEnd + k_chunkHeader + binLength > length ||
        Word(bytes, jsonEnd + 4) != k_binChunk) {
        throw DataError("its binary chunk is damaged");
    }
    m_bin = std::span(reinterpret_cast<unsigned char*>(a_bytes.data()) + jsonEnd + k_chunkHeader, binLength);
}

std::string GlbChunks::NamedJson() {
    if (m_bin.empty()) return std::string(m_json);
    std::string named;
    std::size_t copied = 0;
    for (const Unnamed& buffer : FindUnnamedBuffers(m_json)) {
        std::size_t length = 0;
        const char* const end = buffer.byteLength.data() + buffer.byteLength.size();
        const auto [last, error] = std::from_chars(buffer.byteLength.data(), end, length);
        // Without a length that can be read, the buffer is left for the parser to refuse.
        if (buffer.byteLength.empty() || error != std::errc() || last != end) continue;
        named.append(m_json.substr(copied, buffer.open - copied));
        named.append(Format("\"uri\": \"{0}{1}\", ", k_bufferName, m_lengths.size()));
        copied = buffer.open;
        m_lengths.push_back(length);
    }
    return named.append(m_json.substr(copied));
}

tinygltf::FsCallbacks GlbChunks::Callbacks() {
    return {.FileExists = Exists,
            .ExpandFilePath = [](const std::string& a_path, void*) { return a_path; },
            .ReadWholeFile = Read,
            .WriteWholeFile = nullptr,
            .user_data = this};
}

std::optional<std::size_t> GlbChunks::Find(std::string_view a_path) const {
    if (!a_path.starts_with(k_bufferName)) return std::nullopt;
    const std::string_view number = a_path.substr(k_bufferName.size());
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    if (error != std::errc() || end != number.data() + number.size() || index >= m_lengths.size()) return std::nullopt;
    return index;
}

bool GlbChunks::Exists(const std::string& a_path, void* a_self) {
    return static_cast<const GlbChunks*>(a_self)->Find(a_path).has_value();
}

bool GlbChunks::Read(std::vector<unsigned char>* a_out, std::string* a_error, const std::string& a_path, void* a_self) {
    auto& self = *static_cast<GlbChunks*>(a_self);
    const std::optional<std::size_t> index = self.Find(a_path);
    if (!index || self.m_lengths[*index] > self.m_bin.size()) {
        *a_error = "a buffer is longer than the file's binary chunk";
        return false;
    }
    // The last buffer to be read is the last to need the file.
    const bool last = ++self.m_read == self.m_lengths.size();
    const std::size_t length = self.m_lengths[*index];
    a_out->clear();
    a_out->reserve(length);
    for (std::size_t done = 0; done < length; done += k_piece) {
        const auto piece = self.m_bin.subspan(done, std::min(k_piece, length - done));
        a_out->insert(a_out->end(), piece.begin(), piece.end());
        if (last) Memory::ReturnUnread(self.m_bin.data(), done + piece.size());
    }
    return true;
}
