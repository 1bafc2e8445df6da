#pragma once

#include <deque>
#include <vector>

#include "engine/render/renderers/RibbonRenderer.h"

/// The path that its object took while emitting. The colour runs from new (0) to old (1).
class TrailRenderer final : public RibbonRenderer {
public:
    static void Describe(Fields<TrailRenderer>& a_fields);

    bool IsEmitting() const { return m_emitting; }
    void SetEmitting(bool a_emitting);
    void Clear();
    int PointCount() const;

    Bounds WorldBounds() const override;

private:
    struct Mark {
        Vec3 position;
        double time;
        float distance;  ///< from the start of its stroke
    };
    using Stroke = std::vector<Mark>;

    /// After whatever moves the object.
    int ExecutionOrder() const override { return 1000; }
    void OnLateUpdate() override;
    void OnDisable() override;
    void AddItems(const Camera& a_camera, DrawItem a_item, DrawList& a_list) override;
    void Extend();
    void DropOldMarks();

    bool m_emitting = true;
    float m_time = 5.0f;               ///< seconds that a mark lasts
    float m_minVertexDistance = 0.2f;  ///< metres
    float m_breakDistance = 5.0f;      ///< a longer jump in one frame starts a new stroke
    float m_fadeLength = 0.5f;         ///< metres over which a stroke fades in

    std::deque<Stroke> m_strokes;
    bool m_strokeOpen = false;
    std::vector<Point> m_points;
    Mesh m_strips;
    Geometry m_building;  ///< this frame's, until it is found to differ
};
