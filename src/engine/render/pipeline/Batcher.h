#pragma once

#include <span>

#include "engine/render/pipeline/DrawList.h"

/// Puts draw items in order, and joins neighbours that are small and look alike into one.
class Batcher {
public:
    /// Moving more vertices than this costs more than a draw call.
    static constexpr std::size_t k_maxJoinedVertices = 64;

    /// Drops items that cannot be drawn. Gives the number of opaque ones, which come first.
    static std::size_t Sort(DrawList& a_items);

    /// Takes one or more items off the front. The result is good until the next call.
    DrawItem TakeBatch(std::span<const DrawItem>& a_items);

private:
    Mesh m_joined;
};
