#pragma once

#include "engine/canvas/UIRect.h"

/// Cuts the graphics below it to the upright box around its rectangle. It costs no draw call.
class RectMask : public UIComponent {
public:
    static void Describe(Fields<RectMask>& a_fields);
};

/// Shows the graphics below it only where its object's own graphic covers. It costs three draw calls.
class StencilMask : public UIComponent {
public:
    static void Describe(Fields<StencilMask>& a_fields);

    bool ShowsGraphic() const { return m_showGraphic; }

private:
    bool m_showGraphic = true;
};
