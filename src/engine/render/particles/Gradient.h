#pragma once

#include <vector>

#include "engine/core/data/Codec.h"

/// Colours along 0..1, white without keys. In data, one colour or keys in order: [[0, "#FFFFFF"], [1, "#FFFFFF00"]].
struct Gradient {
    struct Key {
        float time;
        Color color;
    };

    std::vector<Key> keys;

    Color Evaluate(float a_time) const;
};

template <>
struct Codec<Gradient> {
    static void Read(const DataReader& a_reader, Gradient& a_gradient);
};
