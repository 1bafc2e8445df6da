#pragma once

#include <string>
#include <vector>

#include "engine/render/textures/Texture.h"

/// A texture that is looked up by direction.
class Cubemap final : public Texture {
public:
    static constexpr int k_faceCount = 6;

    /// Equal squares, as seen from inside: +x, -x, +y, -y, +z, -z. Throws std::invalid_argument for any others.
    explicit Cubemap(const std::vector<Bitmap>& a_faces, Reader a_reader = {});

    /// ADDRESS.png, which holds the faces one below the other.
    static Asset<Cubemap> Load(const std::string& a_address);
    /// The direction of a point on a face; (0, 0) is the face's top left corner and (1, 1) the bottom right.
    static Vec3 Direction(int a_face, Vec2 a_point);
};
