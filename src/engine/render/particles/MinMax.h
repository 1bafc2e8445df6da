/*
 * Holds two bounds, draws a float between them and reads them from data.
 */
#pragma once

#include "engine/core/data/Codec.h"
#include "engine/core/math/Random.h"

/// A value drawn at random between two bounds. In data, a number or [min, max].
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    constexpr MinMax() = default;
    // Left implicit so that a plain float can stand for a fixed value, as in Read's assignment
    // from Float().
    constexpr MinMax(float a_value) : min(a_value), max(a_value) {}
    constexpr MinMax(float a_min, float a_max) : min(a_min), max(a_max) {}

    // Equal bounds take nothing from a_random, so widening a fixed value shifts what later draws
    // from the same generator get.
    float Draw(Random& a_random) const { return min == max ? min : a_random.Range(min, max); }
    constexpr MinMax operator*(float a_factor) const { return {min * a_factor, max * a_factor}; }
    bool operator==(const MinMax&) const = default;
};

template <>
struct Codec<MinMax> {
    static void Read(const DataReader& a_reader, MinMax& a_value) {
        if (a_reader.Value().AsArray()) {
            const auto bounds = a_reader.Read<Vec2>();
            a_value = {bounds.x, bounds.y};
        } else {
            a_value = a_reader.Float();
        }
    }
};
