#include "engine/core/math/Random.h"

#include <bit>
#include <cstdlib>

Random& Random::Shared() {
    static Random s_shared;
    return s_shared;
}

void Random::Seed(int a_seed) {
    m_state = 0;
    NextBits();
    m_state += static_cast<std::uint32_t>(a_seed);
    NextBits();
}

std::uint32_t Random::NextBits() {
    const std::uint64_t state = m_state;
    m_state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<std::uint32_t>((state >> 18 ^ state) >> 27), static_cast<int>(state >> 59));
}

float Random::Value() {
    return static_cast<float>(NextBits() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float a_min, float a_max) {
    return Lerp(a_min, a_max, Value());
}

int Random::Range(int a_min, int a_max) {
    const std::int64_t span = std::int64_t{a_max} - a_min;
    const auto offset = static_cast<std::int64_t>(NextBits() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? a_min - offset : a_min + offset);
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float bearing = Range(0.0f, 2.0f * k_pi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(bearing), height, radius * std::sin(bearing)};
}
