#pragma once

#include "engine/render/geometry/Mesh.h"
#include "engine/scene/Assets.h"

/// Simple solids of a given size, centred on the origin.
namespace MeshUtils {

Asset<Mesh> GetSphere(float a_radius);
/// Eight shared corners, so it has no normals or texture coordinates worth the name.
Asset<Mesh> GetCube(float a_xSize, float a_ySize, float a_zSize);

}  // namespace MeshUtils
