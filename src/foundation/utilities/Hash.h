#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Hash {

/// 32-bit FNV-1a over a range of bytes or characters.
template <class Bytes>
constexpr std::uint32_t Fnv1a(const Bytes& a_bytes) {
    std::uint32_t hash = 2166136261u;
    for (const auto byte : a_bytes) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619u;
    return hash;
}

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view a_bytes);

}  // namespace Hash
