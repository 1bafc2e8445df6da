#pragma once

#include <array>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Math.h"

struct Corner {
    Vec3 position;
    Vec3 normal;
    Color color;
};

/// Seen from the front, the corners run clockwise.
struct Face {
    std::array<Corner, 3> corners;

    Vec3 Centre() const;
    Vec3 Normal() const;
};

struct Extent {
    Vec3 min;
    Vec3 max;

    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

/// A model under construction: loose, flat-shaded triangles with a colour at each corner.
struct Shape {
    /// Each skips faces without area. A polygon must be convex.
    void AddTriangle(Vec3 a_first, Vec3 a_second, Vec3 a_third, Color a_color);
    void AddPolygon(std::span<const Vec3> a_points, Color a_color);
    void AddQuad(Vec3 a_first, Vec3 a_second, Vec3 a_third, Vec3 a_fourth, Color a_color);

    Shape& Add(const Shape& a_other);
    /// A mirroring matrix keeps the faces' fronts outside.
    Shape& Add(const Shape& a_other, const Mat4& a_matrix);
    Shape& Add(const Shape& a_other, Vec3 a_position, Vec3 a_euler = {}, Vec3 a_scale = Vec3(1.0f));
    /// Adds the mirror image across x = 0.
    Shape& Mirror();

    /// Moves every corner; the faces become flat-shaded again.
    Shape& Deform(const std::function<Vec3(Vec3)>& a_move);
    Shape& Paint(const std::function<Color(const Corner&)>& a_colorOf);
    /// Shares normals between the faces that meet at a point at less than this angle.
    Shape& Smooth(float a_creaseDegrees);

    /// Cuts along the line where the field, taken as linear within each face, is zero: the negative part and the rest.
    std::pair<Shape, Shape> Split(const std::function<float(const Corner&)>& a_field) const;
    Extent Bounds() const;

    std::vector<Face> faces;
};

/// Scales red, green and blue alone.
constexpr Color Shaded(Color a_color, float a_factor) {
    return (a_color * a_factor).WithAlpha(a_color.a);
}

/// From 0xRRGGBB.
constexpr Color Rgb(unsigned a_rgb) {
    const auto channel = [a_rgb](int a_shift) { return static_cast<float>(a_rgb >> a_shift & 0xFF) / 255.0f; };
    return {channel(16), channel(8), channel(0), 1.0f};
}
