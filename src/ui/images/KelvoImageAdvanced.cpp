/*
 * Reworks the mesh that the base image builds. FillMesh first drops the hidden cells of a sliced
 * image, which depends on the base's quad order, then shears what is left, and last writes canvas
 * positions into uv1, so that these include the shear. The cell switches are plain bools that
 * CellAt reaches by index.
 */
#include "ui/images/KelvoImageAdvanced.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIRect.h"

namespace {

constexpr int k_cellCount = 9;
constexpr int k_centerCell = 4;

}  // namespace

REGISTER_TYPE(KelvoImageAdvanced);

void KelvoImageAdvanced::Describe(Fields<KelvoImageAdvanced>& a_fields) {
    a_fields.Base<KelvoImage>().FIELD(m_bL).FIELD(m_bC).FIELD(m_bR).FIELD(m_mL).FIELD(m_mC).FIELD(m_mR);
    a_fields.FIELD(m_tL).FIELD(m_tC).FIELD(m_tR).FIELD(m_skewX).FIELD(m_skewY);
    a_fields.FIELD(m_positionAsUV1).FIELD(m_scaleUV1).FIELD(m_offsetUV1).FIELD(m_skewUV1);
}

KelvoImageAdvanced::Cell KelvoImageAdvanced::CellAt(int a_index) {
    using Self = KelvoImageAdvanced;
    // Column by column, to match the quad order HideCells relies on: 1 is m_mL and 3 is m_bC. The
    // fields and Describe go row by row instead, so the two orders must not be mixed.
    constexpr std::array k_cells{&Self::m_bL, &Self::m_mL, &Self::m_tL, &Self::m_bC, &Self::m_mC,
                                 &Self::m_tC, &Self::m_bR, &Self::m_mR, &Self::m_tR};
    return a_index >= 0 && a_index < k_cellCount ? k_cells[a_index] : nullptr;
}

bool KelvoImageAdvanced::GetPolyMaskBit(int a_index) const {
    const Cell cell = CellAt(a_index);
    // An index outside the grid has no cell and reads as not drawn.
    return cell && this->*cell;
}

void KelvoImageAdvanced::SetPolyMaskBit(int a_index, bool a_state) {
    if (const Cell cell = CellAt(a_index)) Restyle(this->*cell, a_state);
}

void KelvoImageAdvanced::FillMesh(UIMesh& a_mesh) {
    KelvoImage::FillMesh(a_mesh);
    if (a_mesh.empty()) return;
    if (GetKind() == Kind::Sliced) HideCells(a_mesh);
    Shear(a_mesh);
    if (const Canvas* canvas = GetCanvas(); canvas && m_positionAsUV1) WritePositions(a_mesh, *canvas);
}

void KelvoImageAdvanced::HideCells(UIMesh& a_mesh) const {
    // Each colour of a sprite is one quad, or nine, or eight without the centre.
    const UISprite* sprite = ShownSprite();
    const auto layerCount = sprite ? std::max<std::size_t>(sprite->layers.size(), 1) : 1;
    // Two layers in 18 quads give 9 each. The minimum of 1 keeps the modulo below from dividing by
    // zero.
    const auto quadsInLayer = std::max(static_cast<int>(a_mesh.size() / layerCount), 1);
    // The exchange empties the mesh and hands the old quads to the loop, so the kept ones can be
    // pushed back into the same mesh.
    for (int index = 0; const UIQuad& quad : std::exchange(a_mesh, {})) {
        const int place = index++ % quadsInLayer;
        // With eight quads the centre is missing, so places 4 to 7 stand for cells 5 to 8.
        const bool skipsCenter = quadsInLayer < k_cellCount && place >= k_centerCell;
        if (GetPolyMaskBit(skipsCenter ? place + 1 : place)) a_mesh.push_back(quad);
    }
}

void KelvoImageAdvanced::Shear(UIMesh& a_mesh) const {
    const Rect bounds = GetRect().Bounds();
    for (UIQuad& quad : a_mesh) {
        for (UIVertex& corner : quad.corners) {
            // The share is 0 at the lower left and 1 at the upper right. With m_skewX at 10 the
            // top edge moves by 10, the middle by 5 and the bottom stays.
            const Vec2 share = (corner.position - bounds.Min()) / bounds.Size();
            corner.position += Vec2(m_skewX * share.y, m_skewY * share.x);
        }
    }
}

void KelvoImageAdvanced::WritePositions(UIMesh& a_mesh, const Canvas& a_canvas) const {
    const Vec2 origin = a_canvas.GetTransform().InverseTransformPoint(GetTransform().Position());
    for (UIQuad& quad : a_mesh) {
        for (UIVertex& corner : quad.corners) {
            // The 0.5 puts the canvas origin at the middle of the uv range when the offset is
            // zero.
            corner.uv1 = (corner.position + origin) * m_scaleUV1 + 0.5f - m_offsetUV1;
            // Uses the y that has just been scaled and offset, so this line must come second.
            corner.uv1.x += corner.uv1.y * m_skewUV1;
        }
    }
}
