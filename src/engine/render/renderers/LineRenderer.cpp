/*
 * Builds a ribbon through a list of positions. Each submission converts them to world space,
 * measures the distance along them, and hands the points to AppendStrip.
 */
#include "engine/render/renderers/LineRenderer.h"

#include "engine/scene/Transform.h"

REGISTER_TYPE(LineRenderer);

void LineRenderer::Describe(Fields<LineRenderer>& a_fields) {
    a_fields.Base<RibbonRenderer>().FIELD(m_positions).FIELD(m_worldSpace);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Vec3& position : m_positions) bounds.Include(ToWorld(position));
    return Widened(bounds);
}

void LineRenderer::AddItems(const Camera& a_camera, DrawItem a_item, DrawList& a_list) {
    std::vector<Point> points;
    float length = 0.0f;
    for (const Vec3& local : m_positions) {
        const Vec3 position = ToWorld(local);
        if (!points.empty()) length += glm::distance(position, points.back().position);
        points.push_back({.position = position, .distance = length});
    }
    // A second pass, because the full length is known only after the loop: points at 0, 1 and 4
    // metres get 0, 0.25 and 1.
    for (Point& point : points) point.along = InverseLerp(0.0f, length, point.distance);

    m_building.Clear();
    AppendStrip(points, a_camera, m_building);
    m_strip.Update(m_building);
    // The vertices are in the world already, so a_item.localToWorld stays as it came.
    AddSubmeshes(m_strip, a_item, a_list);
}

Vec3 LineRenderer::ToWorld(Vec3 a_position) const {
    return m_worldSpace ? a_position : GetTransform().TransformPoint(a_position);
}
