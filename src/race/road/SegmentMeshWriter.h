#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "race/track/RaceTrackSegment.h"

/// Writes one segment's road and run-off. Its methods are called in driving order, once.
class SegmentMeshWriter {
public:
    using Piece = RaceTrackSegment::SegmentSurfaceZoneData;

    static constexpr std::string_view k_straightRunOff = "RunOffStraight";
    static constexpr std::string_view k_cornerRunOff = "RunOffCorner";

    /// The verge on both sides, and how far its rim stands above the road at the segment's ends.
    struct RunOff {
        float width;
        Vec3 startRise;
        Vec3 endRise;
    };

    SegmentMeshWriter(const RaceTrackSegment& a_segment, MeshData& a_mesh, std::span<const Piece> a_pieces,
                      std::span<const RoadSurfaceType> a_visibleSurfaces)
        : m_segment(a_segment), m_mesh(a_mesh), m_pieces(a_pieces), m_visibleSurfaces(a_visibleSurfaces) {}

    void WriteStraight(const RunOff& a_runOff);
    void WriteCorner(const RunOff& a_runOff);

private:
    struct CrossSection {
        Vec3 innerRim;
        Vec3 inner;
        Vec3 outer;
        Vec3 outerRim;
    };

    Color ColourOf(const Piece& a_piece) const;
    void PaveStraightTo(float a_distance, Color a_from, Color a_to);
    void PaveStraightPiece(const Piece& a_piece);
    void WriteStraightRunOff(const RunOff& a_runOff);
    CrossSection CornerCrossSection(int a_index, const RunOff& a_runOff) const;
    /// At its start and its end.
    std::pair<Color, Color> ColoursOfSliceEndingAt(float a_distance);

    const RaceTrackSegment& m_segment;
    MeshData& m_mesh;
    std::span<const Piece> m_pieces;  ///< on a corner, those not yet left behind
    std::span<const RoadSurfaceType> m_visibleSurfaces;
    float m_paved = 0.0f;  ///< metres of a straight
    bool m_insidePiece = false;
};
