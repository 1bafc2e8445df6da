/*
 * Records where its object has been and draws the path as ribbons that age. Each late update drops
 * expired marks and then, while emitting, extends the open stroke; AddItems gathers the strokes
 * into one geometry. m_strokeOpen may be true only while m_strokes has a last stroke, because
 * Extend reads that stroke without a check.
 */
#include "engine/render/renderers/TrailRenderer.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(TrailRenderer);

void TrailRenderer::Describe(Fields<TrailRenderer>& a_fields) {
    a_fields.Base<RibbonRenderer>().FIELD(m_emitting).FIELD(m_time).FIELD(m_minVertexDistance);
    a_fields.FIELD(m_breakDistance).FIELD(m_fadeLength);
}

void TrailRenderer::SetEmitting(bool a_emitting) {
    m_emitting = a_emitting;
    // Marks already laid stay and age. Emitting again starts a new stroke instead of bridging the
    // gap.
    if (!a_emitting) m_strokeOpen = false;
}

void TrailRenderer::Clear() {
    m_strokes.clear();
    m_strokeOpen = false;
}

int TrailRenderer::PointCount() const {
    std::size_t count = 0;
    for (const Stroke& stroke : m_strokes) count += stroke.size();
    return static_cast<int>(count);
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Stroke& stroke : m_strokes) {
        for (const Mark& mark : stroke) bounds.Include(mark.position);
    }
    return Widened(bounds);
}

void TrailRenderer::OnLateUpdate() {
    DropOldMarks();
    if (m_emitting) Extend();
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::AddItems(const Camera& a_camera, DrawItem a_item, DrawList& a_list) {
    m_building.Clear();
    const double now = Time::Scaled();
    for (const Stroke& stroke : m_strokes) {
        const bool growing = m_strokeOpen && &stroke == &m_strokes.back();
        m_points.clear();
        for (const Mark& mark : stroke) {
            // A growing stroke does not fade at the object's end. In a finished one of 2 metres,
            // with a fade length of 0.5, the mark at 1.8 is 0.2 from the end and gets opacity 0.4.
            const float fromEnd =
                growing ? mark.distance : std::min(mark.distance, stroke.back().distance - mark.distance);
            m_points.push_back({mark.position, InverseLerp(0.0f, m_time, static_cast<float>(now - mark.time)),
                                mark.distance, m_fadeLength > 0.0f ? Clamp01(fromEnd / m_fadeLength) : 1.0f});
        }
        AppendStrip(m_points, a_camera, m_building);
    }
    m_strips.Update(m_building);
    AddSubmeshes(m_strips, a_item, a_list);
}

void TrailRenderer::Extend() {
    Mark mark{GetTransform().Position(), Time::Scaled(), 0.0f};
    if (!m_strokeOpen || glm::distance(mark.position, m_strokes.back().back().position) > m_breakDistance) {
        m_strokes.push_back({mark});
        m_strokeOpen = true;
        return;
    }
    // The last mark follows the object until it is far enough from the one before to stay.
    Stroke& stroke = m_strokes.back();
    // With a minimum of 0.2, a last mark 0.15 beyond the one before is replaced by the new one; at
    // 0.2 or more it stays. The first mark of a stroke is not replaced.
    if (stroke.size() > 1 && stroke.back().distance - stroke[stroke.size() - 2].distance < m_minVertexDistance) {
        stroke.pop_back();
    }
    mark.distance = stroke.back().distance + glm::distance(mark.position, stroke.back().position);
    stroke.push_back(mark);
}

void TrailRenderer::DropOldMarks() {
    const double oldest = Time::Scaled() - m_time;
    while (!m_strokes.empty() && m_strokes.front().back().time < oldest) m_strokes.pop_front();
    // Clear also closes the stroke, so that Extend does not look for a last one in an empty deque.
    if (m_strokes.empty()) return Clear();
    // One mark past its time stays, so that the tail fades instead of jumping.
    Stroke& stroke = m_strokes.front();
    const auto young = std::ranges::lower_bound(stroke, oldest, {}, &Mark::time);
    // Marks lie in order of time. With marks at 0, 1, 2 and 3 seconds and oldest at 1.5, young is
    // the one at 2, and only the one at 0 goes.
    if (young != stroke.begin()) stroke.erase(stroke.begin(), young - 1);
}
