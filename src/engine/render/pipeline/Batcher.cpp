/*
 * Sort orders a draw list, and TakeBatch then eats it from the front, merging each run of small
 * items with the same look into one world-space mesh. Only neighbours merge, so the drawing order
 * stays as sorted. Joined meshes are handed out by position within the frame, until EndFrame
 * starts again from the first.
 */
#include "engine/render/pipeline/Batcher.h"

#include <algorithm>
#include <tuple>

namespace {

bool IsOpaque(const DrawItem& a_item) {
    return a_item.material->Queue() < RenderQueue::k_transparent;
}

auto SortKey(const DrawItem& a_item) {
    if (IsOpaque(a_item)) return std::tuple(false, 0, a_item.material->Queue(), a_item.distance);
    // The distance is negated to put far before near: 10 gives -10, which sorts ahead of -5.
    return std::tuple(true, a_item.sortingOrder, a_item.material->Queue(), -a_item.distance);
}

auto Look(const DrawItem& a_item) {
    return std::tie(a_item.material, a_item.pass, a_item.texture, a_item.overrides, a_item.scissor, a_item.stencil);
}

/// A mirrored item is left alone, because its triangles face the other way.
bool CanBeJoined(const DrawItem& a_item) {
    return a_item.joinable && a_item.mesh->VertexCount() <= Batcher::k_maxJoinedVertices &&
           glm::determinant(glm::mat3(a_item.localToWorld)) > 0.0f;
}

}  // namespace

std::size_t Batcher::Sort(DrawList& a_items) {
    std::erase_if(a_items, [](const DrawItem& a_item) {
        return !a_item.mesh || !a_item.material || !a_item.material->GetShader() ||
               a_item.mesh->GetSubmesh(a_item.submesh).indexCount == 0;
    });
    std::ranges::stable_sort(a_items, {}, SortKey);
    return std::ranges::partition_point(a_items, IsOpaque) - a_items.begin();
}

DrawItem Batcher::TakeBatch(std::span<const DrawItem>& a_items) {
    DrawItem batch = a_items.front();
    const auto end = std::ranges::find_if_not(
        a_items, [&batch](const DrawItem& a_item) { return Look(a_item) == Look(batch) && CanBeJoined(a_item); });
    // At least one item is taken, even if the first cannot be joined, so that a caller's loop
    // moves on. The span must not be empty.
    const auto taken = a_items.first(std::max<std::size_t>(end - a_items.begin(), 1));
    a_items = a_items.subspan(taken.size());
    if (taken.size() == 1) return batch;

    Fingerprint makeup;
    for (const DrawItem& item : taken) {
        makeup.Add(item.mesh->Life().slot, item.mesh->Life().generation);
        makeup.Add(item.mesh->Version(), static_cast<std::uint32_t>(item.submesh));
        makeup.Add(item.localToWorld);
    }
    if (m_used == m_joined.size()) m_joined.emplace_back();
    Joined& joined = m_joined[m_used++];
    // The new makeup is stored either way; the mesh is rebuilt only if it differs from that of the
    // join last held here.
    if (std::exchange(joined.makeup, makeup) != makeup || joined.mesh.Get().vertices.empty()) {
        Geometry& geometry = joined.mesh.Edit();
        geometry.Clear();
        for (const DrawItem& item : taken) {
            geometry.Append(item.mesh->Get(), item.mesh->GetSubmesh(item.submesh), item.localToWorld);
        }
    }
    batch.mesh = &joined.mesh;
    batch.submesh = 0;
    // The joined vertices already have their items' matrices applied.
    batch.localToWorld = Mat4();
    return batch;
}
