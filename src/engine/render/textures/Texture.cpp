#include "engine/render/textures/Texture.h"

#include <utility>

Texture::Texture(Bitmap a_pixels, Sampling a_sampling) : m_sampling(a_sampling) {
    SetPixels(std::move(a_pixels));
}

Texture::Texture(IVec2 a_size, std::vector<Bitmap> a_faces, Sampling a_sampling)
    : m_size(a_size), m_faces(std::move(a_faces)), m_sampling(a_sampling) {}

Asset<Texture> Texture::Load(const std::string& a_address) {
    return Read(a_address, {.wrap = Sampling::Wrap::Repeat, .mipMaps = true});
}

Asset<Texture> Texture::Read(const std::string& a_address, Sampling a_sampling) {
    const std::string file = a_address + ".png";
    return std::make_shared<Texture>(Bitmap::FromPng(Assets::ReadFile(file), file), a_sampling);
}

void Texture::SetSampling(Sampling a_sampling) {
    m_sampling = a_sampling;
    ++m_version;
}

void Texture::SetPixels(Bitmap a_pixels) {
    m_size = a_pixels.Size();
    m_faces.clear();
    m_faces.push_back(std::move(a_pixels));
    ++m_version;
}
