#pragma once

#include "engine/canvas/layout/Layout.h"

/// Anchors its rectangle, whose parent covers the window, to the part that no notch or system bar hides.
class SafeArea final : public UIComponent, public Arranger {
public:
    /// A window hides nothing, so these are for previewing a layout.
    NESTED_ENUM(Simulation, None, NotchedPhone, LargeNotchedPhone, CutoutOnLeft, CutoutOnRight);

    static void Describe(Fields<SafeArea>& a_fields);

    static Simulation Simulated();
    static void Simulate(Simulation a_simulation);
    /// In shares of the window.
    static Rect Current();

    void Fit(Axis a_axis) override;

private:
    bool m_horizontal = true;
    bool m_vertical = true;
};
