#pragma once

#include "engine/canvas/graphics/Graphic.h"

/// Draws nothing but takes pointer hits, to enlarge a small control.
class InvisibleHitZone : public Graphic {
public:
    /// While set, every zone is tinted green.
    static bool Debug();
    static void SetDebug(bool a_debug);

protected:
    void FillMesh(UIMesh& a_mesh) override;
};
