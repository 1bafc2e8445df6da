/*
 * Gives Texture a size without pictures, with Nearest filtering for depth alone, and then refuses
 * sizes that are not positive.
 */
#include "engine/render/textures/RenderTexture.h"

#include <stdexcept>

RenderTexture::RenderTexture(const Options& a_options)
    : Texture(a_options.size, {},
              {.filter = a_options.depthOnly ? Sampling::Filter::Nearest : Sampling::Filter::Linear}),
      m_options(a_options) {
    if (Width() <= 0 || Height() <= 0) throw std::invalid_argument("a render texture needs a positive size");
}
