#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/data/Codec.h"

/// The layer table: assets/layers.json lists the names in order. Layer 0 is "Default", and an empty name is unused.
namespace Layers {

inline constexpr int k_count = 32;

std::optional<int> Find(std::string_view a_name);
/// Empty for a layer without a name.
std::string_view NameOf(int a_layer);
/// The layer that the data names.
int Read(const DataReader& a_reader);

}  // namespace Layers

/// A set of layers; in data, an array of their names or "Everything".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Only(int a_layer) {
        return {a_layer >= 0 && a_layer < Layers::k_count ? 1u << a_layer : 0u};
    }

    constexpr bool Contains(int a_layer) const { return (bits & Only(a_layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask a_other) const { return {bits | a_other.bits}; }
    constexpr LayerMask operator&(LayerMask a_other) const { return {bits & a_other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<LayerMask> {
    static void Read(const DataReader& a_reader, LayerMask& a_mask);
};
