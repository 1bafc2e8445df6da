#include "platform/web/PictureDownload.h"

#include <utility>

#include "engine/render/textures/Texture.h"

namespace {

/// A small file can unpack into a picture large enough to hold up the frame.
constexpr int k_maxSide = 1024;

}  // namespace

PictureDownload::PictureDownload(std::string a_url) : m_call(Http::Send({std::move(a_url)})) {}

Asset<Texture> PictureDownload::Decode() const {
    if (!IsDone() || m_call->Failed()) return nullptr;
    const IVec2 size = Bitmap::MeasurePng(m_call->reply.body);
    if (size.x > k_maxSide || size.y > k_maxSide) return nullptr;
    try {
        return std::make_shared<Texture>(Bitmap::FromPng(m_call->reply.body));
    } catch (const DataError&) {
        return nullptr;
    }
}
