#pragma once

#include "engine/canvas/graphics/Graphic.h"

/// Draws nothing but takes pointer hits, to enlarge a small control.
class InvisibleHitZone : public Graphic {
public:
    static void Describe(Fields<InvisibleHitZone>& a_fields);

    /// While set, every zone is tinted green.
    static bool Debug();
    static void SetDebug(bool a_debug);

    bool AutoPadding() const { return m_autoPadding; }
    void SetAutoPadding(bool a_auto) { m_autoPadding = a_auto && !m_neverAutoPad; }
    bool NeverAutoPad() const { return m_neverAutoPad; }
    void SetNeverAutoPad(bool a_never);
    float Padding() const { return m_padding; }
    /// With automatic padding, this stretches the zone.
    void SetPadding(float a_padding);
    /// Covers the parent and reaches the padding beyond each of its sides.
    void Stretch() const;

protected:
    void FillMesh(UIMesh& a_mesh) override;

private:
    bool m_autoPadding = true;
    float m_padding = 5.0f;
    bool m_neverAutoPad = false;
};
