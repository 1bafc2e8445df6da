/*
 * Converts identifiers between stored bytes and text, and compares and hashes them. Parse and
 * ToString share one byte order table, so each undoes the other. Printing and comparison go
 * through NormalisedBytes, which replaces a value of the wrong length by zeros; GetHashCode reads
 * the bytes as they are.
 */
#include "foundation/guid/GUID.h"

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>

#include "engine/core/Format.h"
#include "foundation/utilities/Hash.h"

namespace {

// Has static storage, so the span that NormalisedBytes returns stays valid.
constexpr std::array<std::uint8_t, GUID::N> k_invalidBytes{};
/// Which stored byte each pair of digits in the text stands for.
constexpr std::array<std::size_t, GUID::N> k_textOrder{3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

// A hyphen stands before these pairs, which gives groups of 8, 4, 4, 4 and 12 digits.
bool StartsGroup(std::size_t a_pair) {
    return a_pair == 4 || a_pair == 6 || a_pair == 8 || a_pair == 10;
}

// Strips a matching pair only; text such as "{...)" is left whole.
std::string_view WithoutBrackets(std::string_view a_text) {
    const bool enclosed =
        (a_text.starts_with('{') && a_text.ends_with('}')) || (a_text.starts_with('(') && a_text.ends_with(')'));
    return enclosed ? a_text.substr(1, a_text.size() - 2) : a_text;
}

}  // namespace

const GUID GUID::Invalid;

GUID GUID::Generate() {
    std::random_device source;
    GUID guid;
    std::ranges::generate(guid.m_bytes, [&source] { return static_cast<std::uint8_t>(source()); });
    // Byte 7 is printed first in the third group, as that group is stored little-endian. 0xAB
    // becomes 0x4B, so the group starts with the digit 4.
    guid.m_bytes[7] = (guid.m_bytes[7] & 0x0F) | 0x40;  // the version
    // Keeps the low six bits: 0xFF becomes 0xBF. The fourth group thus starts with 8, 9, a or b.
    guid.m_bytes[8] = (guid.m_bytes[8] & 0x3F) | 0x80;  // the variant
    return guid;
}

std::optional<GUID> GUID::Parse(std::string_view a_text) {
    std::string_view rest = WithoutBrackets(TrimSpaces(a_text));
    // 36 characters with the four hyphens, 32 without.
    const bool hyphenated = rest.size() == 2 * N + 4;
    if (!hyphenated && rest.size() != 2 * N) return std::nullopt;
    GUID guid;
    for (std::size_t pair = 0; pair < N; ++pair) {
        if (hyphenated && StartsGroup(pair)) {
            if (!rest.starts_with('-')) return std::nullopt;
            rest.remove_prefix(1);
        }
        const auto byte = ParseNumber<std::uint8_t>(rest.substr(0, 2), 16);
        if (!byte) return std::nullopt;
        // The first pair of the text lands in byte 3, the fourth in byte 0.
        guid.m_bytes[k_textOrder[pair]] = *byte;
        rest.remove_prefix(2);
    }
    return guid;
}

void GUID::Set(std::string_view a_text) {
    // Parse would refuse empty text for its length, so it is handled apart. The object changes
    // only after a successful parse; a throw leaves the old value.
    const auto parsed = a_text.empty() ? New() : Parse(a_text);
    if (!parsed) throw std::invalid_argument(Format("\"{0}\" is not a GUID", a_text));
    *this = *parsed;
}

bool GUID::IsValid() const {
    return std::ranges::any_of(m_bytes, [](std::uint8_t a_byte) { return a_byte != 0; });
}

std::string GUID::ToString() const {
    constexpr std::string_view k_digits = "0123456789abcdef";
    const auto bytes = NormalisedBytes();
    std::string text;
    for (std::size_t pair = 0; pair < N; ++pair) {
        if (StartsGroup(pair)) text += '-';
        const std::uint8_t byte = bytes[k_textOrder[pair]];
        text += {k_digits[byte >> 4], k_digits[byte & 0xF]};
    }
    return text;
}

std::int32_t GUID::GetHashCode() const {
    // Copies the sign bit downwards: 0x80000000 shifted by 7 gives 0xFF000000, where an unsigned
    // shift would give 0x01000000. The additions stay unsigned, so that overflow wraps.
    const auto signedShiftRight = [](std::uint32_t a_bits, int a_count) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(a_bits) >> a_count);
    };
    std::uint32_t hash = Hash::Fnv1a(m_bytes);
    hash += hash << 13;
    hash ^= signedShiftRight(hash, 7);
    hash += hash << 3;
    hash ^= signedShiftRight(hash, 17);
    hash += hash << 5;
    return static_cast<std::int32_t>(hash);
}

// Orders by stored bytes, not by text. "01000000-..." is stored as 00 00 00 01 and so sorts before
// "00000002-...", stored as 02 00 00 00.
int GUID::CompareTo(const GUID& a_other) const {
    const auto mine = NormalisedBytes();
    const auto [left, right] = std::ranges::mismatch(mine, a_other.NormalisedBytes());
    return left == mine.end() ? 0 : *left - *right;
}

std::span<const std::uint8_t> GUID::NormalisedBytes() const {
    if (m_bytes.size() == N) return m_bytes;
    return k_invalidBytes;
}

void Codec<GUID>::Read(const DataReader& a_reader, GUID& a_value) {
    // Turns the exception for malformed text into a failure reported by the reader.
    try {
        a_value.Set(a_reader.String());
    } catch (const std::invalid_argument& error) {
        a_reader.Fail(error.what());
    }
}

Json Codec<GUID>::Write(const GUID& a_value) {
    return a_value.ToString();
}
