/*
 * Recycles render textures by matching options: Take lends an idle entry or makes one, Release
 * marks it returned, and EndFrame ages entries that are back or forgotten. Only that ageing makes
 * an entry available again.
 */
#include "engine/render/pipeline/RenderTexturePool.h"

#include <algorithm>

namespace {

constexpr int k_framesKept = 4;

}  // namespace

Asset<RenderTexture> RenderTexturePool::Take(const RenderTexture::Options& a_options) {
    const auto free = std::ranges::find_if(m_entries, [&a_options](const Entry& a_entry) {
        return a_entry.idleFrames > 0 && a_entry.texture->GetOptions() == a_options;
    });
    if (free == m_entries.end())
        return m_entries.emplace_back(Entry{std::make_shared<RenderTexture>(a_options)}).texture;
    *free = {free->texture};
    return free->texture;
}

void RenderTexturePool::Release(const Asset<RenderTexture>& a_texture) {
    const auto entry = std::ranges::find(m_entries, a_texture, &Entry::texture);
    if (entry != m_entries.end()) entry->lent = false;
}

void RenderTexturePool::EndFrame() {
    for (Entry& entry : m_entries) {
        // A use count of 1 means that the pool holds the last reference, so a texture that was
        // never passed to Release still comes back.
        const bool forgotten = entry.texture.use_count() == 1;
        if (!entry.lent || forgotten) ++entry.idleFrames;
    }
    std::erase_if(m_entries, [](const Entry& a_entry) { return a_entry.idleFrames > k_framesKept; });
}
