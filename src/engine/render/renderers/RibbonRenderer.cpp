/*
 * Turns a line of points into a strip of triangles, with two vertices for each point, for
 * subclasses that supply the points. The strip can face the camera, so its geometry depends on
 * where that camera stands.
 */
#include "engine/render/renderers/RibbonRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

void RibbonRenderer::Describe(Fields<RibbonRenderer>& a_fields) {
    a_fields.Base<Renderer>().FIELD(m_width).FIELD(m_color).FIELD(m_alignment);
}

void RibbonRenderer::AppendStrip(std::span<const Point> a_points, const Camera& a_camera, Geometry& a_geometry) const {
    const Vec3 eye = a_camera.GetTransform().Position();
    Vec3 side;
    for (std::size_t i = 0; i < a_points.size(); ++i) {
        const Point& point = a_points[i];
        const Vec3 tangent =
            a_points[std::min(i + 1, a_points.size() - 1)].position - a_points[i > 0 ? i - 1 : 0].position;
        const Vec3 normal = m_alignment == Alignment::Flat ? k_up : Normalized(eye - point.position);
        // Points that coincide, or a tangent along the normal, give no direction across; the side
        // of the point before is kept then.
        if (const Vec3 across = Normalized(glm::cross(normal, tangent)); across != Vec3())
            side = across * m_width * 0.5f;

        Color color = m_color.Evaluate(point.along);
        color.a *= point.opacity;
        // Counted from what the geometry already holds, so that several strips can be appended
        // without being joined. At the second point of a first strip left is 2, and the triangles
        // are 0 2 3 and 0 3 1.
        const auto left = static_cast<std::uint32_t>(a_geometry.vertices.size());
        a_geometry.vertices.push_back({point.position - side, normal, color, {point.distance, 1.0f}});
        a_geometry.vertices.push_back({point.position + side, normal, color, {point.distance, 0.0f}});
        if (i > 0)
            a_geometry.indices.insert(a_geometry.indices.end(),
                                      {left - 2, left, left + 1, left - 2, left + 1, left - 1});
    }
}

Bounds RibbonRenderer::Widened(const Bounds& a_bounds) const {
    return a_bounds.IsEmpty() ? a_bounds : Bounds{a_bounds.min - m_width, a_bounds.max + m_width};
}
