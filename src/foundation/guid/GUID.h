#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/Codec.h"

/// A 16-byte identifier; in data, its text. The first three groups are stored little-endian. One that comes from a
/// damaged save with another number of bytes compares and prints as all zeros.
class GUID {
public:
    static constexpr std::size_t N = 16;
    static const GUID Invalid;

    /// All zeros.
    GUID() = default;
    explicit GUID(std::span<const std::uint8_t> a_bytes) { Set(a_bytes); }
    /// Empty text gives all zeros; throws std::invalid_argument for text that Parse refuses.
    explicit GUID(std::string_view a_text) { Set(a_text); }

    static GUID New() { return {}; }
    /// A random one (version 4). It does not draw from the game's generator.
    static GUID Generate();
    /// 32 hexadecimal digits, plain or hyphenated, with or without braces or parentheses.
    static std::optional<GUID> Parse(std::string_view a_text);

    void Set(std::string_view a_text);
    void Set(std::span<const std::uint8_t> a_bytes) { m_bytes.assign(a_bytes.begin(), a_bytes.end()); }

    bool IsValid() const;
    const std::vector<std::uint8_t>& ToByteArray() const { return m_bytes; }
    /// Lower case, 8-4-4-4-12.
    std::string ToString() const;
    std::int32_t GetHashCode() const;

    /// The difference of the first stored bytes that differ.
    int CompareTo(const GUID& a_other) const;
    bool Equals(const GUID& a_other) const { return CompareTo(a_other) == 0; }
    bool operator==(const GUID& a_other) const { return Equals(a_other); }
    std::weak_ordering operator<=>(const GUID& a_other) const { return CompareTo(a_other) <=> 0; }

private:
    std::span<const std::uint8_t> NormalisedBytes() const;

    std::vector<std::uint8_t> m_bytes = std::vector<std::uint8_t>(N);
};

DECLARE_CODEC(GUID);

template <>
struct std::hash<GUID> {
    /// Equal values must hash alike, and every malformed one equals Invalid.
    std::size_t operator()(const GUID& a_guid) const {
        return a_guid == GUID::Invalid ? 0 : static_cast<std::uint32_t>(a_guid.GetHashCode());
    }
};
