#pragma once

#include <deque>
#include <span>

#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/Fingerprint.h"

/// Puts draw items in order, and joins neighbours that are small and look alike into one.
class Batcher {
public:
    /// Moving more vertices than this costs more than a draw call.
    static constexpr std::size_t k_maxJoinedVertices = 64;

    /// Drops items that cannot be drawn. Gives the number of opaque ones, which come first.
    static std::size_t Sort(DrawList& a_items);

    /// Takes one or more items off the front. The result is good until the frame ends.
    DrawItem TakeBatch(std::span<const DrawItem>& a_items);
    void EndFrame() { m_used = 0; }

private:
    /// One for each join of a frame. A join of the same items keeps its mesh as it was, so that it reads as unchanged.
    struct Joined {
        Mesh mesh;
        Fingerprint makeup;
    };

    std::deque<Joined> m_joined;
    std::size_t m_used = 0;  ///< this frame
};
