/*
 * Checks six faces before Texture receives them, cuts them out of a strip, and maps points on a
 * face to directions. Load also passes on a reader that unpacks the same file again when called.
 */
#include "engine/render/textures/Cubemap.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

IVec2 CheckedSize(const std::vector<Bitmap>& a_faces) {
    const auto fits = [&a_faces](const Bitmap& a_face) { return a_face.Size() == IVec2(a_faces.front().Size().x); };
    // The count is tested first, so front() is not reached on an empty list.
    if (a_faces.size() != Cubemap::k_faceCount || !std::ranges::all_of(a_faces, fits)) {
        throw std::invalid_argument("a cubemap is six equal squares");
    }
    return a_faces.front().Size();
}

/// The faces of ADDRESS.png, which holds them one below the other.
std::vector<Bitmap> ReadStrip(const std::string& a_file) {
    const Bitmap strip = Bitmap::FromPng(Assets::ReadFile(a_file), a_file);
    const int side = strip.Size().x;
    if (strip.Size().y != side * Cubemap::k_faceCount)
        throw DataError(a_file + ": not six squares, one below the other");

    std::vector<Bitmap> faces(Cubemap::k_faceCount, Bitmap(IVec2(side), strip.GetChannels()));
    const std::size_t faceBytes = strip.Bytes().size() / Cubemap::k_faceCount;
    for (int i = 0; i < Cubemap::k_faceCount; ++i) {
        // Rows are packed from the top, so a face is one unbroken run: at 256 wide in Rgba it
        // takes 262144 bytes, and face 2 starts at 524288.
        std::ranges::copy(strip.Bytes().subspan(i * faceBytes, faceBytes), faces[i].Bytes().begin());
    }
    return faces;
}

}  // namespace

Cubemap::Cubemap(const std::vector<Bitmap>& a_faces, Reader a_reader)
    : Texture(CheckedSize(a_faces), a_faces, {.mipMaps = true}, std::move(a_reader)) {}

Asset<Cubemap> Cubemap::Load(const std::string& a_address) {
    const std::string file = a_address + ".png";
    return std::make_shared<Cubemap>(ReadStrip(file), [file] { return ReadStrip(file); });
}

Vec3 Cubemap::Direction(int a_face, Vec2 a_point) {
    const float right = a_point.x * 2.0f - 1.0f;
    const float up = 1.0f - a_point.y * 2.0f;
    // One coordinate is always 1 or -1, so the length is never zero. The top left of face 0 has
    // right -1 and up 1, which gives (1, 1, 1) before normalizing. a_face must be 0 to 5.
    const Vec3 directions[k_faceCount] = {{1.0f, up, -right}, {-1.0f, up, right}, {right, 1.0f, -up},
                                          {right, -1.0f, up}, {right, up, 1.0f},  {-right, up, -1.0f}};
    return Normalized(directions[a_face]);
}
