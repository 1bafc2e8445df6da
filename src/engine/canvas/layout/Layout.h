#pragma once

#include <optional>

#include "engine/canvas/UIRect.h"

/// A component whose content has a size of its own. Heights are asked for once the widths are settled.
class Measurable {
public:
    virtual ~Measurable() = default;
    virtual float Measure(Axis a_axis) = 0;
};

/// A component that sizes or places rectangles.
class Arranger {
public:
    virtual ~Arranger() = default;
    /// Sizes its own rectangle; this comes first.
    virtual void Fit(Axis /*a_axis*/) {}
    /// Places the rectangles below it.
    virtual void Arrange(Axis /*a_axis*/) {}
};

/// Nothing for an object without an enabled Measurable.
std::optional<float> MeasureContent(const SceneObject& a_object, Axis a_axis);

/// Lays out the object and all below it now, for code that needs the result before the frame is drawn.
void LayOutNow(SceneObject& a_root);
