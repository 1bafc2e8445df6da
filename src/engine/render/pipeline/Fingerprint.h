#pragma once

#include <bit>
#include <cstdint>
#include <span>

#include "engine/core/math/Math.h"

/// A running 64-bit digest of what a frame would draw, to tell cheaply whether it would draw the last one again. Not
/// for anything that an adversary chooses.
class Fingerprint {
public:
    void Add(std::uint64_t a_word) { m_value = std::rotl((m_value ^ a_word) * k_multiplier, 29) + k_increment; }
    void Add(std::uint32_t a_first, std::uint32_t a_second) { Add(std::uint64_t{a_first} << 32 | a_second); }
    void Add(int a_number) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(a_number))); }
    void Add(bool a_yes) { Add(std::uint64_t{a_yes}); }
    void Add(float a_number) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(a_number)}); }
    void Add(std::span<const float> a_numbers) {
        for (const float number : a_numbers) Add(number);
    }
    void Add(Vec4 a_vector) { Add(std::span<const float>(&a_vector.x, 4)); }
    void Add(const Mat4& a_matrix) { Add(std::span<const float>(&a_matrix[0].x, 16)); }

    std::uint64_t Value() const { return m_value; }
    bool operator==(const Fingerprint&) const = default;

private:
    static constexpr std::uint64_t k_multiplier = 0x9E3779B97F4A7C15;
    static constexpr std::uint64_t k_increment = 0xD6E8FEB86659FD93;

    std::uint64_t m_value = 0;
};
