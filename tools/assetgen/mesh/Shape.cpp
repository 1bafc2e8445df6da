/*
 * Builds and edits lists of loose triangles. The adders for points compute flat normals, while
 * adding a whole shape keeps the normals it has. The order of edits counts: Deform flattens every
 * face and so undoes an earlier Smooth, and Smooth sees only the faces added so far. Split leaves
 * the shape as it is and returns two new ones.
 */
#include "assetgen/mesh/Shape.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Points out of the front, and its length is twice the area of the face, which Smooth uses as a
// weight.
Vec3 AreaVector(const Face& a_face) {
    const auto& [first, second, third] = a_face.corners;
    return glm::cross(second.position - first.position, third.position - first.position);
}

void Flatten(Face& a_face) {
    const Vec3 normal = a_face.Normal();
    for (Corner& corner : a_face.corners) corner.normal = normal;
}

// Unlike AddPolygon, this keeps the corners' own normals, so that a smoothed face stays smooth
// after a cut.
void AddFan(Shape& a_shape, const std::vector<Corner>& a_corners) {
    for (std::size_t i = 2; i < a_corners.size(); ++i) {
        const Face face{{a_corners[0], a_corners[i - 1], a_corners[i]}};
        if (face.Normal() != Vec3()) a_shape.faces.push_back(face);
    }
}

Corner Between(const Corner& a_from, const Corner& a_to, float a_fraction) {
    return {Lerp(a_from.position, a_to.position, a_fraction), Normalized(Lerp(a_from.normal, a_to.normal, a_fraction)),
            Lerp(a_from.color, a_to.color, a_fraction)};
}

}  // namespace

Vec3 Face::Centre() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

Vec3 Face::Normal() const {
    const Vec3 area = AreaVector(*this);
    const float length = glm::length(area);
    // A zero vector marks a face too small to have a direction; AddTriangle and AddFan drop a face
    // on that sign.
    return length > 1e-9f ? area / length : Vec3();
}

void Shape::AddTriangle(Vec3 a_first, Vec3 a_second, Vec3 a_third, Color a_color) {
    Face face{{Corner{a_first, {}, a_color}, {a_second, {}, a_color}, {a_third, {}, a_color}}};
    Flatten(face);
    if (face.corners[0].normal != Vec3()) faces.push_back(face);
}

void Shape::AddPolygon(std::span<const Vec3> a_points, Color a_color) {
    for (std::size_t i = 2; i < a_points.size(); ++i) AddTriangle(a_points[0], a_points[i - 1], a_points[i], a_color);
}

void Shape::AddQuad(Vec3 a_first, Vec3 a_second, Vec3 a_third, Vec3 a_fourth, Color a_color) {
    AddPolygon(std::array{a_first, a_second, a_third, a_fourth}, a_color);
}

Shape& Shape::Add(const Shape& a_other) {
    faces.insert(faces.end(), a_other.faces.begin(), a_other.faces.end());
    return *this;
}

Shape& Shape::Add(const Shape& a_other, const Mat4& a_matrix) {
    // The inverse transpose keeps normals square to their faces when the scale is uneven:
    // stretched to 2 along x, the normal (0.71, 0.71, 0) becomes (0.45, 0.89, 0). A scale of zero
    // has no inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(a_matrix)));
    const bool mirrored = glm::determinant(normalMatrix) < 0.0f;
    for (Face face : a_other.faces) {
        for (Corner& corner : face.corners) {
            corner.position = a_matrix * Vec4(corner.position, 1.0f);
            corner.normal = Normalized(normalMatrix * corner.normal);
        }
        if (mirrored) std::swap(face.corners[1], face.corners[2]);
        faces.push_back(face);
    }
    return *this;
}

Shape& Shape::Add(const Shape& a_other, Vec3 a_position, Vec3 a_euler, Vec3 a_scale) {
    return Add(a_other, ComposeMatrix(a_position, FromEuler(a_euler), a_scale));
}

Shape& Shape::Mirror() {
    // The copy is needed, because Add appends to faces while it goes through those of the other
    // shape. A face lying in x = 0 gets a twin that faces the other way.
    return Add(Shape(*this), {}, {}, {-1.0f, 1.0f, 1.0f});
}

Shape& Shape::Deform(const std::function<Vec3(Vec3)>& a_move) {
    for (Face& face : faces) {
        for (Corner& corner : face.corners) corner.position = a_move(corner.position);
        Flatten(face);
    }
    return *this;
}

Shape& Shape::Paint(const std::function<Color(const Corner&)>& a_colorOf) {
    for (Face& face : faces) {
        for (Corner& corner : face.corners) corner.color = a_colorOf(corner);
    }
    return *this;
}

Shape& Shape::Smooth(float a_creaseDegrees) {
    const auto keyOf = [](const Corner& a_corner) {
        // Corners count as one point when they round to the same step of 1/4096, which absorbs
        // small differences in position.
        const Vec3 scaled = a_corner.position * 4096.0f;
        return std::array{std::lround(scaled.x), std::lround(scaled.y), std::lround(scaled.z)};
    };
    std::map<std::array<long, 3>, std::vector<const Face*>> meeting;
    for (const Face& face : faces) {
        for (const Corner& corner : face.corners) meeting[keyOf(corner)].push_back(&face);
    }
    const float threshold = std::cos(a_creaseDegrees * k_degToRad);
    for (Face& face : faces) {
        for (Corner& corner : face.corners) {
            Vec3 sum;
            for (const Face* other : meeting[keyOf(corner)]) {
                // Sharing does not pass along a chain: at a limit of 30 degrees, faces turned by
                // 0, 20 and 40 degrees give the middle one all three directions and the outer ones
                // two each. Normal reads positions alone, so corners already smoothed do not
                // affect later ones.
                if (glm::dot(other->Normal(), face.Normal()) >= threshold) sum += AreaVector(*other);
            }
            if (sum != Vec3()) corner.normal = glm::normalize(sum);
        }
    }
    return *this;
}

std::pair<Shape, Shape> Shape::Split(const std::function<float(const Corner&)>& a_field) const {
    std::array<Shape, 2> sides;
    for (const Face& face : faces) {
        std::array<float, 3> values;
        std::ranges::transform(face.corners, values.begin(), a_field);
        // Zero counts as positive, so the ends of a cut edge always differ and the divisor below
        // is never zero. Values of -1 and 3 put the cut at -1 / -4, a quarter of the way.
        const auto sideOf = [&](int a_corner) { return values[a_corner] < 0.0f ? 0 : 1; };
        if (sideOf(0) == sideOf(1) && sideOf(1) == sideOf(2)) {
            sides[sideOf(0)].faces.push_back(face);
            continue;
        }
        std::array<std::vector<Corner>, 2> polygons;
        for (int i = 0; i < 3; ++i) {
            const int next = (i + 1) % 3;
            polygons[sideOf(i)].push_back(face.corners[i]);
            if (sideOf(i) == sideOf(next)) continue;
            // Always from the negative end, so that both faces at an edge get exactly the same point.
            const auto [from, to] = sideOf(i) == 0 ? std::pair(i, next) : std::pair(next, i);
            const Corner cut =
                Between(face.corners[from], face.corners[to], values[from] / (values[from] - values[to]));
            for (auto& polygon : polygons) polygon.push_back(cut);
        }
        // One side has three corners and the other four. A cut through a corner repeats that
        // point, and AddFan drops the empty triangle this makes.
        for (int side = 0; side < 2; ++side) AddFan(sides[side], polygons[side]);
    }
    return {std::move(sides[0]), std::move(sides[1])};
}

Extent Shape::Bounds() const {
    if (faces.empty()) return {};
    // Starting from a real corner keeps the origin out of the box unless the shape reaches it.
    Extent extent{faces[0].corners[0].position, faces[0].corners[0].position};
    for (const Face& face : faces) {
        for (const Corner& corner : face.corners) {
            extent = {glm::min(extent.min, corner.position), glm::max(extent.max, corner.position)};
        }
    }
    return extent;
}
