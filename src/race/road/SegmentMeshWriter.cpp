/*
 * Turns one track segment into quads: the road, with a vertex colour that tells the surface, and a
 * verge on either side if the run-off has a width. AppendMeshData makes a writer for the segment,
 * picks straight or corner, and hands the rise of the verge's rim on to the next segment. A
 * straight is cut where its surfaces change, while a corner is cut into equal slices and changes
 * colour only from one slice edge to the next. Both move forward through state in the writer, so a
 * writer serves one segment.
 */
#include "race/road/SegmentMeshWriter.h"

#include <algorithm>

#include "race/road/MeshData.h"

namespace {

constexpr float k_blendLength = 2.0f;  ///< metres over which one surface gives way to another
constexpr int k_cornerSlices = 19;
constexpr Color k_rim = k_white.WithAlpha(0.0f);

}  // namespace

// Red stands for slot 1 and green for slot 2, the blend textures of the road material. Slot 0 and
// a surface outside the three slots both give clear, the colour of bare road.
Color RaceTrackSegment::GetSurfaceVertexColour(RoadSurfaceType a_surfaceType,
                                               std::span<const RoadSurfaceType> a_visibleSurfacesUsed) {
    const auto isInSlot = [&](std::size_t a_slot) {
        return a_slot < a_visibleSurfacesUsed.size() && a_visibleSurfacesUsed[a_slot] == a_surfaceType;
    };
    if (isInSlot(1)) return {1.0f, 0.0f, 0.0f, 1.0f};
    if (isInSlot(2)) return {0.0f, 1.0f, 0.0f, 1.0f};
    return k_clear;
}

void RaceTrackSegment::AppendMeshData(MeshData& a_meshData, float a_trackRunOffWidth, float a_trackRunOffElevationDelta,
                                      Vec3& a_prevSegmentRunOffElevationDelta,
                                      std::span<const RoadSurfaceType> a_visibleSurfacesUsed,
                                      std::span<const SegmentSurfaceZoneData> a_surfaceZoneData) const {
    const SegmentMeshWriter::RunOff runOff{
        .width = m_useCustomRunOffSetup ? m_runOffWidth : a_trackRunOffWidth,
        .startRise = a_prevSegmentRunOffElevationDelta,
        .endRise = m_startUp * (m_useCustomRunOffSetup ? m_runOffElevationDelta : a_trackRunOffElevationDelta)};
    SegmentMeshWriter writer(*this, a_meshData, a_surfaceZoneData, a_visibleSurfacesUsed);
    if (IsCorner()) {
        writer.WriteCorner(runOff);
    } else {
        writer.WriteStraight(runOff);
    }
    // A segment without a verge leaves the value alone, so the next verge starts from the rise of
    // the last one drawn.
    if (runOff.width > 0.0f) a_prevSegmentRunOffElevationDelta = runOff.endRise;
}

Color SegmentMeshWriter::ColourOf(const Piece& a_piece) const {
    return RaceTrackSegment::GetSurfaceVertexColour(a_piece.m_surface, m_visibleSurfaces);
}

// Pieces must come in driving order. On a 50 metre straight with a piece from 10 to 30, the quads
// run 0 to 10 clear, 10 to 12 blending in, 12 to 28 in full colour, 28 to 30 blending out and 30
// to 50 clear.
void SegmentMeshWriter::WriteStraight(const RunOff& a_runOff) {
    for (const Piece& piece : m_pieces) {
        PaveStraightTo(piece.m_startDistance, k_clear, k_clear);
        PaveStraightPiece(piece);
    }
    PaveStraightTo(m_segment.m_length, k_clear, k_clear);
    if (a_runOff.width > 0.0f) WriteStraightRunOff(a_runOff);
}

void SegmentMeshWriter::PaveStraightPiece(const Piece& a_piece) {
    const Color colour = ColourOf(a_piece);
    const float finish = a_piece.m_finishDistance;
    // The blends of a short piece must not cross, or the road would fold back on itself.
    const float blend = Clamp((finish - m_paved) * 0.5f, 0.0f, k_blendLength);
    // A piece at the very start of the segment has no blend in, and one that reaches the end has
    // no blend out, so a surface can run on unbroken into the neighbouring segment.
    if (m_paved > 0.0f) PaveStraightTo(m_paved + blend, k_clear, colour);
    PaveStraightTo(finish < m_segment.m_length ? finish - blend : finish, colour, colour);
    PaveStraightTo(finish, colour, k_clear);
}

void SegmentMeshWriter::PaveStraightTo(float a_distance, Color a_from, Color a_to) {
    // A distance already paved adds no quad, which drops the empty steps of a short piece and the
    // overlap of two pieces.
    if (a_distance <= m_paved) return;
    const Vec3 near = m_segment.Displacement() * (m_paved / m_segment.m_length);
    const Vec3 far = m_segment.Displacement() * (a_distance / m_segment.m_length);
    const Vec3 left = m_segment.TrackLeftStartEdge();
    const Vec3 right = m_segment.TrackRightStartEdge();
    const float width = m_segment.m_trackWidth;
    // The texture repeats once for each road width of length, and v goes on from the last quad:
    // with a width of 10, paving from 20 to 30 runs v from 2 to 3.
    m_mesh.AddQuad({left + near, left + far, right + far, right + near},
                   {0.0f, m_paved / width, 1.0f, (a_distance - m_paved) / width}, k_up, a_from, a_to, true,
                   MeshData::k_defaultSubMesh, true);
    m_paved = a_distance;
}

void SegmentMeshWriter::WriteStraightRunOff(const RunOff& a_runOff) {
    const Vec3 along = m_segment.Displacement();
    const Vec3 side = m_segment.m_perpendicularDirection * a_runOff.width;
    const Vec3 left = m_segment.TrackLeftStartEdge();
    const Vec3 right = m_segment.TrackRightStartEdge();
    const float repeats = m_segment.m_length / m_segment.m_trackWidth;
    // The negative width makes u fall from 1 at the rim to 0 at the road, so this verge mirrors
    // the right one.
    m_mesh.AddQuad({left - side + a_runOff.startRise, left + along - side + a_runOff.endRise, left + along, left},
                   {1.0f, 0.0f, -1.0f, repeats}, k_up, k_rim, k_white, false, k_straightRunOff, true);
    m_mesh.AddQuad({right, right + along, right + along + side + a_runOff.endRise, right + side + a_runOff.startRise},
                   {0.0f, 0.0f, 1.0f, repeats}, k_up, k_white, k_rim, false, k_straightRunOff, true);
}

void SegmentMeshWriter::WriteCorner(const RunOff& a_runOff) {
    const bool turnsLeft = m_segment.m_angle < 0.0f;
    // A piece that starts with the corner is entered here, or the first slice would begin clear.
    m_insidePiece = !m_pieces.empty() && m_pieces.front().m_startDistance <= 0.0f;
    float v = 0.0f;
    CrossSection near = CornerCrossSection(0, a_runOff);
    for (int slice = 1; slice <= k_cornerSlices; ++slice) {
        const CrossSection far = CornerCrossSection(slice, a_runOff);
        const Rect outwards{0.0f, v, 1.0f, glm::distance(near.outer, far.outer) / m_segment.m_trackWidth};
        // Makes u run from left to right whichever way the corner turns. In a right turn the outer
        // edge is on the left, so u is reversed, and so is the winding of the quad.
        const Rect leftToRight = turnsLeft ? outwards : Rect{1.0f, v, -1.0f, outwards.height};
        const auto [from, to] = ColoursOfSliceEndingAt(m_segment.m_length * slice / k_cornerSlices);
        m_mesh.AddQuad({near.inner, far.inner, far.outer, near.outer}, leftToRight, k_up, from, to, true,
                       MeshData::k_defaultSubMesh, turnsLeft);
        if (a_runOff.width > 0.0f) {
            // The inner verge extends the opposite way from the road's quad and so needs the
            // opposite winding.
            m_mesh.AddQuad({near.inner, far.inner, far.innerRim, near.innerRim}, outwards, k_up, k_white, k_rim, false,
                           k_cornerRunOff, !turnsLeft);
            m_mesh.AddQuad({near.outer, far.outer, far.outerRim, near.outerRim}, outwards, k_up, k_white, k_rim, false,
                           k_cornerRunOff, turnsLeft);
        }
        v += outwards.height;
        // The next slice starts from the same points, which leaves no gap between the two.
        near = far;
    }
}

SegmentMeshWriter::CrossSection SegmentMeshWriter::CornerCrossSection(int a_index, const RunOff& a_runOff) const {
    const float fraction = static_cast<float>(a_index) / k_cornerSlices;
    const Vec3 inner = m_segment.PointOnArc(m_segment.m_radius, fraction);
    const Vec3 outer = m_segment.PointOnArc(m_segment.m_radius + m_segment.m_trackWidth, fraction);
    const Vec3 inwards = Normalized(inner - outer) * a_runOff.width;
    const Vec3 rise =
        Lerp(a_runOff.startRise, a_runOff.endRise, static_cast<float>(a_index + 1) / (k_cornerSlices + 1));
    return {inner + inwards + rise, inner, outer, outer - inwards + rise};
}

// Each call moves on through the pieces, so slices must be asked for in order. With slices of 2
// metres and a piece from 5 to 9, the slice ending at 6 goes from clear to the colour, the one
// ending at 8 keeps it and the one ending at 10 goes back to clear.
std::pair<Color, Color> SegmentMeshWriter::ColoursOfSliceEndingAt(float a_distance) {
    if (m_pieces.empty()) return {k_clear, k_clear};
    const Piece& piece = m_pieces.front();
    const auto current = [&] { return m_insidePiece ? ColourOf(piece) : k_clear; };
    const Color from = current();
    // One boundary to a slice; a second waits for the next slice.
    if ((m_insidePiece ? piece.m_finishDistance : piece.m_startDistance) < a_distance) {
        if (m_insidePiece) m_pieces = m_pieces.subspan(1);
        m_insidePiece = !m_insidePiece;
    }
    return {from, current()};
}
