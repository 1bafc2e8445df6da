#pragma once

#include <span>
#include <vector>

#include "assetgen/mesh/Shape.h"

/// Simple closed shapes. Unless said otherwise they stand on y = 0, centred on the y axis.
namespace Solids {

/// Joins rings of equally many points and closes both ends, which must be convex. Looking from the last ring towards
/// the first, the points run clockwise. A ring may be shrunk to a point or a line.
Shape Loft(std::span<const std::vector<Vec3>> a_rings, Color a_color);
/// a_top scales the upper face in x and z: (0, 1) makes a roof with its ridge along z, (0, 0) a pyramid.
Shape Box(Vec3 a_size, Color a_color, Vec2 a_top = Vec2(1.0f));
/// Turns a profile of (radius, height), listed from the bottom up, round the y axis.
Shape Lathe(std::span<const Vec2> a_profile, int a_sides, Color a_color);
/// a_top scales the upper face: 0 makes a cone.
Shape Cylinder(float a_radius, float a_height, int a_sides, Color a_color, float a_top = 1.0f);
/// Centred on the origin, with a diameter of 1 and 20 faces, times four for each subdivision.
Shape Ball(int a_subdivisions, Color a_color);
/// A square bar between two points.
Shape Beam(Vec3 a_from, Vec3 a_to, float a_thickness, Color a_color);

}  // namespace Solids
