/*
 * Builds quads from rectangles and cuts meshes along straight lines. ClipMesh takes the four sides
 * of a rectangle in turn and hands the quads to AppendClipped, which keeps the part on the inner
 * side and rebuilds it from quads. Corners made by a cut blend position, colour and both uv sets
 * by the same share, so gradients and pictures do not shift.
 */
#include "engine/canvas/graphics/UIMesh.h"

#include <algorithm>

namespace {

UIVertex Between(const UIVertex& a_from, const UIVertex& a_to, float a_share) {
    return {Lerp(a_from.position, a_to.position, a_share), Lerp(a_from.color, a_to.color, a_share),
            Lerp(a_from.uv, a_to.uv, a_share), Lerp(a_from.uv1, a_to.uv1, a_share)};
}

}  // namespace

UIQuad UIQuad::FromRect(const Rect& a_rect, Color a_color, const Rect& a_uv, FieldEdge a_edge) {
    const auto corner = [&](Vec2 a_share) {
        return UIVertex{glm::mix(a_rect.Min(), a_rect.Max(), a_share), a_color, a_uv.Min() + a_uv.Size() * a_share};
    };
    return {{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, a_edge};
}

void AppendClipped(const UIQuad& a_quad, Vec2 a_pointOnLine, Vec2 a_normal, UIMesh& a_mesh) {
    // Room for every corner plus one crossing on each of the four edges.
    std::array<UIVertex, 8> kept;
    std::size_t count = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const UIVertex& from = a_quad.corners[i];
        const UIVertex& to = a_quad.corners[(i + 1) % 4];
        const float fromSide = glm::dot(from.position - a_pointOnLine, a_normal);
        const float toSide = glm::dot(to.position - a_pointOnLine, a_normal);
        // A corner exactly on the line is kept here, and its zero product below adds no crossing,
        // so it is not doubled.
        if (fromSide >= 0.0f) kept[count++] = from;
        // The signs differ strictly, so the divisor cannot be zero. With sides 3 and -1 the
        // crossing lies 3/4 of the way along.
        if (fromSide * toSide < 0.0f) kept[count++] = Between(from, to, fromSide / (fromSide - toSide));
    }
    // A fan of quads; a triangle repeats its last corner.
    for (std::size_t i = 1; i + 1 < count; i += 2) {
        // Five kept corners give 0,1,2,3 and then 0,3,4,4. Fewer than three give nothing, so a
        // quad wholly outside vanishes.
        a_mesh.push_back({{kept[0], kept[i], kept[i + 1], kept[std::min(i + 2, count - 1)]}, a_quad.edge});
    }
}

void ClipMesh(UIMesh& a_mesh, const Rect& a_rect) {
    const std::pair<Vec2, Vec2> sides[] = {
        {a_rect.Min(), {1, 0}}, {a_rect.Min(), {0, 1}}, {a_rect.Max(), {-1, 0}}, {a_rect.Max(), {0, -1}}};
    for (const auto& [point, normal] : sides) {
        const auto reachesOut = [&](const UIQuad& a_quad) {
            return std::ranges::any_of(a_quad.corners, [&](const UIVertex& a_corner) {
                return glm::dot(a_corner.position - point, normal) < 0.0f;
            });
        };
        if (std::ranges::none_of(a_mesh, reachesOut)) continue;
        // One quad may become two or none, so the result goes to a new mesh, in the same
        // back-to-front order.
        UIMesh clipped;
        clipped.reserve(a_mesh.size());
        for (const UIQuad& quad : a_mesh) AppendClipped(quad, point, normal, clipped);
        a_mesh = std::move(clipped);
    }
}
