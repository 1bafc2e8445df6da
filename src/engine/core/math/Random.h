#pragma once

#include <cstdint>

#include "engine/core/math/Math.h"

/// A PCG32 generator. It avoids the standard distributions so that a seed gives one sequence on every platform.
class Random {
public:
    explicit Random(int a_seed = 0) { Seed(a_seed); }

    /// The generator that game rules draw from, on the main thread. Whatever draws once a frame (particles, say)
    /// keeps a generator of its own, or the frame rate would change the race.
    static Random& Shared();

    void Seed(int a_seed);
    std::uint32_t NextBits();
    /// 0 to 1, both included.
    float Value();
    /// Both bounds are included.
    float Range(float a_min, float a_max);
    /// The second bound is excluded; equal bounds give that bound.
    int Range(int a_min, int a_max);
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t m_state = 0;
};
