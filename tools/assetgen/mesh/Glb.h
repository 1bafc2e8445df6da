#pragma once

#include <functional>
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
    Quat rotation;
    std::vector<GlbNode> children;
    /// When set, the mesh is a skin on the children, which must not be turned; it gives the child that moves a point.
    std::function<int(Vec3)> boneOf;
};

/// A binary glTF file, in that format's own handedness and colour space. Empty surfaces are left out.
std::string WriteGlb(std::span<const GlbNode> a_roots);
