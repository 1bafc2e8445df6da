#pragma once

#include <span>
#include <string>
#include <vector>

#include "assetgen/mesh/Shape.h"

struct GlbSurface {
    std::string material;  ///< the game uses materials/NAME.json for it
    Shape shape;
    bool normals = true;  ///< what is lit beforehand is smaller without
};

/// An object and its mesh, which has the same name and one submesh for each surface.
struct GlbNode {
    std::string name;
    std::vector<GlbSurface> surfaces;
    Vec3 position;
    std::vector<GlbNode> children;
};

/// A binary glTF file, in that format's own handedness and colour space. Empty surfaces are left out.
std::string WriteGlb(std::span<const GlbNode> a_roots);
