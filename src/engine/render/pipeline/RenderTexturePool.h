#pragma once

#include <vector>

#include "engine/render/textures/RenderTexture.h"

/// Lends render textures. One that is given back keeps its picture, and is not lent again, until the frame ends.
class RenderTexturePool {
public:
    Asset<RenderTexture> Take(const RenderTexture::Options& a_options);
    void Release(const Asset<RenderTexture>& a_texture);
    /// Also frees those that have lain unused for a while, such as the sizes of before a resize.
    void EndFrame();

    std::size_t Count() const { return m_entries.size(); }

private:
    struct Entry {
        Asset<RenderTexture> texture;
        bool lent = true;
        int idleFrames = 0;
    };

    std::vector<Entry> m_entries;
};
