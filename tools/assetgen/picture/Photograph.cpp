/*
 * Renders meshes in perspective at three times the wanted size and shrinks the result. A face
 * passes the facing test, projection and Rasterise, then a depth test at each pixel before its
 * colour is blended over the picture. All subjects share one depth buffer, which translucent
 * pixels fill too, so what should show through them must be drawn earlier.
 */
#include "assetgen/picture/Photograph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "assetgen/picture/Rasteriser.h"

namespace {

constexpr int k_oversampling = 3;
constexpr float k_nearest = 0.1f;  ///< faces that come closer to the lens are left out

// Half-transparent red over opaque blue gives behind = 0.5 and alpha = 1, an even mix. If both are
// clear there is nothing to divide by, and the back colour is kept.
Color Over(Color a_front, Color a_back) {
    const float behind = a_back.a * (1.0f - a_front.a);
    const float alpha = a_front.a + behind;
    return alpha > 0.0f ? ((a_front * a_front.a + a_back * behind) * (1.0f / alpha)).WithAlpha(alpha) : a_back;
}

Corner PointOn(const Face& a_face, Vec3 a_weights) {
    const auto& [a, b, c] = a_face.corners;
    return {Weighted(a_weights, a.position, b.position, c.position),
            Normalized(Weighted(a_weights, a.normal, b.normal, c.normal)),
            Weighted(a_weights, a.color, b.color, c.color)};
}

}  // namespace

Picture Photograph(std::span<const Subject> a_subjects, const Viewpoint& a_viewpoint, IVec2 a_size,
                   Color a_background) {
    const IVec2 size = a_size * k_oversampling;
    const glm::mat3 toView(glm::inverse(LookRotation(a_viewpoint.target - a_viewpoint.position)));
    // A ray at half the field of view must land half the height from the middle: 300 rows at 90
    // degrees give 150 pixels.
    const float focalLength = 0.5f * static_cast<float>(size.y) / std::tan(0.5f * a_viewpoint.fieldOfView * k_degToRad);
    // Pixels, and one over the depth.
    const auto project = [&](const Corner& a_corner) {
        const Vec3 view = toView * (a_corner.position - a_viewpoint.position);
        if (view.z < k_nearest) return Vec3();
        // One over the depth, unlike the depth itself, varies linearly across the screen, so the
        // pixel weights may interpolate it. The y is negated because rows count downwards.
        return Vec3(Vec2(size) * 0.5f + Vec2(view.x, -view.y) * focalLength / view.z, 1.0f / view.z);
    };

    Picture picture(size.x, size.y, a_background);
    std::vector<float> nearness(static_cast<std::size_t>(size.x) * size.y);
    for (const Subject& subject : a_subjects) {
        for (const Face& face : subject.shape->faces) {
            if (glm::dot(face.Normal(), a_viewpoint.position - face.corners[0].position) <= 0.0f) continue;
            std::array<Vec3, 3> points;
            std::ranges::transform(face.corners, points.begin(), project);
            const Vec3 atCorners(points[0].z, points[1].z, points[2].z);
            // Zero marks a corner too near the lens. One is enough to drop the whole face; nothing
            // is clipped.
            if (atCorners.x * atCorners.y * atCorners.z == 0.0f) continue;
            Rasterise(points, size, [&](int a_x, int a_y, Vec3 a_weights) {
                const float here = glm::dot(a_weights, atCorners);
                float& nearest = nearness[a_y * size.x + a_x];
                if (here <= nearest) return;
                nearest = here;
                // This turns weights on the screen into weights on the surface. Halfway between
                // depths 1 and 3, here is 0.667 and the weights become 0.75 and 0.25, favouring
                // the nearer corner.
                const Corner point = PointOn(face, a_weights * atCorners / here);
                picture.At(a_x, a_y) = Over(subject.shade ? subject.shade(point) : point.color, picture.At(a_x, a_y));
            });
        }
    }
    return picture.Shrunk(k_oversampling);
}
