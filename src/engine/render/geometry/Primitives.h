#pragma once

#include "engine/render/geometry/Mesh.h"

/// Shapes round the origin, one unit across.
namespace Primitives {

/// Faces -z.
Geometry Quad();
Geometry Cube();
Geometry Sphere();

}  // namespace Primitives
