#pragma once

#include <span>

#include "engine/render/particles/Gradient.h"
#include "engine/render/renderers/Renderer.h"

/// The base of renderers that draw a strip through points. Its u counts metres and its v runs across.
class RibbonRenderer : public Renderer {
public:
    /// View turns the strip to the camera; Flat lays it on the ground.
    NESTED_ENUM(Alignment, View, Flat);

    static void Describe(Fields<RibbonRenderer>& a_fields);

protected:
    struct Point {
        Vec3 position;          ///< in the world
        float along = 0.0f;     ///< 0..1, for the colour
        float distance = 0.0f;  ///< metres
        float opacity = 1.0f;
    };

    Bounds Widened(const Bounds& a_bounds) const;
    void AppendStrip(std::span<const Point> a_points, const Camera& a_camera, Geometry& a_geometry) const;

private:
    float m_width = 0.1f;
    Gradient m_color;
    Alignment m_alignment = Alignment::View;
};
