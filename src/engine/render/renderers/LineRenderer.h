/*
 * Declares a ribbon renderer whose positions are replaced as a whole and read either as world
 * coordinates or in the object's space.
 */
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/render/renderers/RibbonRenderer.h"

class LineRenderer final : public RibbonRenderer {
public:
    static void Describe(Fields<LineRenderer>& a_fields);

    // The span is valid only until the next SetPositions, which replaces the vector behind it.
    std::span<const Vec3> Positions() const { return m_positions; }
    void SetPositions(std::vector<Vec3> a_positions) { m_positions = std::move(a_positions); }
    void SetUsesWorldSpace(bool a_worldSpace) { m_worldSpace = a_worldSpace; }

    Bounds WorldBounds() const override;

private:
    void AddItems(const Camera& a_camera, DrawItem a_item, DrawList& a_list) override;
    Vec3 ToWorld(Vec3 a_position) const;

    std::vector<Vec3> m_positions;
    bool m_worldSpace = true;

    Mesh m_strip;
    Geometry m_building;  ///< this frame's, until it is found to differ
};
