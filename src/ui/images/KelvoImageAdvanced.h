#pragma once

#include <array>

#include "ui/helpers/Markers.h"

/// An image that can leave out any of its nine slices, lean over, and tell a material where on the canvas it lies.
class KelvoImageAdvanced : public KelvoImage {
public:
    static void Describe(Fields<KelvoImageAdvanced>& a_fields);

    /// The cells count column by column from the lower left. There is none outside 0..8.
    bool GetPolyMaskBit(int a_index) const;
    void SetPolyMaskBit(int a_index, bool a_state);

protected:
    void FillMesh(UIMesh& a_mesh) override;

private:
    using Cell = bool KelvoImageAdvanced::*;

    static Cell CellAt(int a_index);
    void HideCells(UIMesh& a_mesh) const;
    void Shear(UIMesh& a_mesh) const;
    void WritePositions(UIMesh& a_mesh, const Canvas& a_canvas) const;

    // Whether each cell is drawn: the bottom, middle and top rows; left, centre and right.
    bool m_bL = true, m_bC = true, m_bR = true;
    bool m_mL = true, m_mC = true, m_mR = true;
    bool m_tL = true, m_tC = true, m_tR = true;
    float m_skewX = 0.0f;  ///< how far the top edge moves right
    float m_skewY = 0.0f;  ///< how far the right edge moves up
    bool m_positionAsUV1 = false;
    Vec2 m_scaleUV1{1.0f};
    Vec2 m_offsetUV1;
    float m_skewUV1 = 0.0f;
};
