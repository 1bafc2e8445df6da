#include "engine/render/textures/Texture.h"

#include <utility>

Texture::Texture(Bitmap a_pixels, Sampling a_sampling) : m_sampling(a_sampling) {
    SetPixels(std::move(a_pixels));
}

Texture::Texture(IVec2 a_size, Sampling a_sampling, Reader a_reader)
    : m_size(a_size),
      m_pixelBytes(static_cast<std::size_t>(a_size.x) * a_size.y * static_cast<int>(Bitmap::Channels::Rgba)),
      m_reader(std::move(a_reader)),
      m_sampling(a_sampling) {}

Texture::Texture(IVec2 a_size, std::vector<Bitmap> a_faces, Sampling a_sampling, Reader a_reader)
    : m_size(a_size), m_reader(std::move(a_reader)), m_sampling(a_sampling) {
    Hold(std::move(a_faces));
}

Asset<Texture> Texture::Load(const std::string& a_address) {
    return Read(a_address, {.wrap = Sampling::Wrap::Repeat, .mipMaps = true});
}

Asset<Texture> Texture::Read(const std::string& a_address, Sampling a_sampling) {
    const std::string file = a_address + ".png";
    // Many pictures are loaded with what refers to them long before they are shown, if ever.
    const std::string bytes = Assets::ReadFile(file);
    const IVec2 size = Bitmap::MeasurePng(bytes);
    if (size.x <= 0 || size.y <= 0) throw DataError(file + ": not a picture");
    auto texture = std::make_shared<Texture>(size, a_sampling, [file] {
        // Moved in: a list of one would be copied.
        std::vector<Bitmap> faces;
        faces.push_back(Bitmap::FromPng(Assets::ReadFile(file), file));
        return faces;
    });
    // Unpacked whole, a lighting picture would be held three times over on the frame that first shows it: packed,
    // inflated and unfiltered.
    if (PngBands::MeasureStreamable(bytes) == size) {
        texture->m_bandReader = [file](int a_bandRows, const PngBands::Band& a_band) {
            PngBands::Read(Assets::ReadFile(file), file, a_bandRows, a_band);
        };
    }
    return texture;
}

std::span<const Bitmap> Texture::Faces() const {
    if (m_held || !m_reader || m_unreadable) return m_faces;
    try {
        Hold(m_reader());
    } catch (const DataError& error) {
        Log::Error("Texture: {0}", error.what());
        m_unreadable = true;
    }
    return m_faces;
}

void Texture::ReadBands(int a_bandRows, const PngBands::Band& a_band) const {
    if (!ReadsBands()) return;
    try {
        m_bandReader(a_bandRows, a_band);
    } catch (const DataError& error) {
        Log::Error("Texture: {0}", error.what());
        m_unreadable = true;
    }
}

void Texture::SetSampling(Sampling a_sampling) {
    // The renderer applies sampling as it draws, so the pixels need not go to it again.
    m_sampling = a_sampling;
}

void Texture::SetPixels(Bitmap a_pixels) {
    m_size = a_pixels.Size();
    m_reader = nullptr;
    m_bandReader = nullptr;
    std::vector<Bitmap> faces;
    faces.push_back(std::move(a_pixels));
    Hold(std::move(faces));
    ++m_version;
}

void Texture::ReleasePixels() const {
    if (!m_reader) return;
    std::vector<Bitmap>().swap(m_faces);
    m_held = false;
}

void Texture::Hold(std::vector<Bitmap> a_faces) const {
    m_faces = std::move(a_faces);
    m_held = true;
    m_pixelBytes = 0;
    for (const Bitmap& face : m_faces) m_pixelBytes += face.Bytes().size();
}
