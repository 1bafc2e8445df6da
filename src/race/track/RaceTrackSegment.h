#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/data/Fields.h"
#include "race/track/CubicBezierCurve.h"
#include "race/track/RoadSurfaceType.h"

class MeshData;

/// One straight or corner: its authored shape, and the geometry and racing line that the track works out from it.
class RaceTrackSegment {
public:
    NESTED_ENUM(SegmentType, Straight, Corner);

    /// The stretch of this segment that one surface zone covers.
    struct SegmentSurfaceZoneData {
        float m_startDistance = -1.0f;  ///< -1: the zone began in an earlier segment
        float m_finishDistance = -1.0f;
        RoadSurfaceType m_surface = RoadSurfaceType::Asphalt;
    };

    /// Metres by which a zone that runs on into the next segment reaches past this one's end.
    static constexpr float k_zoneOverrun = 0.1f;

    static void Describe(Fields<RaceTrackSegment>& a_fields);

    /// Lays the segment out from the position and direction, and advances both to its exit.
    void CacheRuntimeData(Vec3& a_position, Vec3& a_forwardDirection, int a_segmentIndex, Vec3 a_upDirection,
                          float a_trackWidth, float a_carWidth, const RaceTrackSegment* a_nextSegment);

    SegmentType Type() const { return m_type; }
    bool IsCorner() const { return m_type == SegmentType::Corner; }
    int SegmentIndex() const { return m_segmentIndex; }
    /// The middle of the road.
    Vec3 StartPosition() const { return m_startPosition; }
    Vec3 StartForward() const { return m_startForward; }
    Vec3 StartUp() const { return m_startUp; }
    Vec3 StartLookForward() const { return Normalized(Displacement()); }
    Vec3 TrackLeftStartEdge() const { return m_startPosition - m_perpendicularDirection * (m_trackWidth * 0.5f); }
    Vec3 TrackRightStartEdge() const { return m_startPosition + m_perpendicularDirection * (m_trackWidth * 0.5f); }
    float TrackLength() const { return m_length; }
    float ElevationDelta() const { return m_elevationDelta; }
    /// How far the racing line stays from the road's edge.
    static float TrackEdgeCarWidthOffset(float a_carWidth) { return a_carWidth * 0.5f * 1.25f; }

    /// Degrees; positive turns right.
    float CornerAngle() const { return m_angle; }
    Vec3 CornerCentre() const { return m_cornerCentre; }
    float CornerDirectionFactor() const { return Sign(m_angle); }
    float CornerDirectionFactorInverse() const { return -CornerDirectionFactor(); }
    float RadiusTrackMiddle() const { return m_radius + m_trackWidth * 0.5f; }
    float ApexDistance() const { return m_length * ApexFraction(); }

    Vec3 GetEntryTargetPoint(float a_carWidth) const;
    Vec3 GetExitPoint() const;
    Vec3 GetExitDirection() const;
    /// The optional result is the direction of travel at the apex.
    Vec3 GetCornerApexTargetPoint(float a_carWidth, Vec3* a_apexPerpendicularVector = nullptr) const;

    Vec3 GetRacingLinePointFromSegmentDistance(float a_distance) const;
    /// The point of the racing line that far ahead of the position. True when that runs past this segment.
    bool GetRacingLinePointForPosition(Vec3 a_position, float a_lookAheadDistance, Vec3& a_trackingTarget) const;

    /// The height of the racing line across from the position, which is all that the car takes from it there.
    float GetRacingLineHeightForPosition(Vec3 a_position) const;

    /// 0..360 degrees: a point shortly before the corner is near 360.
    float AngleIntoCorner(Vec3 a_point) const;
    bool IsPointBeyondSegmentEnd(Vec3 a_point) const;
    bool IsPointBeyondCornerApex(Vec3 a_point) const;
    /// Never negative, not even for a point before the start.
    float GetDistanceIntoSegmentForPoint(Vec3 a_point) const;
    float GetDistanceRemainingInSegmentForPoint(Vec3 a_point) const;
    float GetElevationDeltaForPoint(Vec3 a_point) const;

    /// Adds the road and run-off. The running run-off height is left as this segment ends it.
    void AppendMeshData(MeshData& a_meshData, float a_trackRunOffWidth, float a_trackRunOffElevationDelta,
                        Vec3& a_prevSegmentRunOffElevationDelta, std::span<const RoadSurfaceType> a_visibleSurfacesUsed,
                        std::span<const SegmentSurfaceZoneData> a_surfaceZoneData) const;
    void AppendRacingLineData(std::vector<Vec3>& a_raceLinePoints, int a_numSamplesPerBezier) const;
    static Color GetSurfaceVertexColour(RoadSurfaceType a_surfaceType,
                                        std::span<const RoadSurfaceType> a_visibleSurfacesUsed);

private:
    friend class SegmentMeshWriter;

    void Validate() const;
    void Place(Vec3 a_position, Vec3 a_forward, Vec3 a_up, float a_trackWidth);
    void BuildCornerRacingLine(Vec3 a_entry, Vec3 a_nextEntry, float a_carWidth);

    Vec3 Displacement() const { return m_startForward * m_length + m_startUp * m_elevationDelta; }
    float ApexFraction() const { return 0.5f + 0.5f * m_apexDelay; }
    float ApexAngle() const { return std::abs(m_angle * ApexFraction()); }
    /// At that distance from the corner's centre and that share of its turn and climb.
    Vec3 PointOnArc(float a_radius, float a_fraction) const;
    /// Signed, along the start direction.
    float DistanceAhead(Vec3 a_point) const { return glm::dot(a_point - m_startPosition, m_startForward); }

    SegmentType m_type = SegmentType::Straight;
    float m_elevationDelta = 0.0f;
    float m_length = 5.0f;             ///< for a corner, worked out: the arc along the middle of the road
    float m_entryTarget = 0.0f;        ///< straights: track widths to the right of the middle
    float m_radius = 5.0f;             ///< of the inner edge
    float m_angle = 45.0f;             ///< degrees; positive turns right
    float m_apexDelay = 0.0f;          ///< -1 puts the apex at the entry, 1 at the exit
    float m_cornerEntryOffset = 0.0f;  ///< 0 at the outer edge, 1 at the inner
    float m_cornerApexOffset = 0.0f;   ///< 0 at the inner edge, 1 at the outer
    bool m_useCustomRunOffSetup = false;
    float m_runOffWidth = 3.0f;
    float m_runOffElevationDelta = 0.0f;
    bool m_test = false;  ///< this and the next are for editing tools
    Vec3 m_testPoint;

    int m_segmentIndex = 0;
    Vec3 m_startPosition;
    Vec3 m_startUp;
    Vec3 m_startForward;
    Vec3 m_perpendicularDirection;  ///< to the right
    float m_trackWidth = 0.0f;
    Vec3 m_cornerCentre;
    float m_cosAngle = 1.0f;
    Vec3 m_startSpoke;                    ///< from the corner's centre to its start on the left edge
    float m_degreesPerMetre = 0.0f;       ///< of turn, along the middle of the road
    CubicBezierCurve m_bezierCurve;       ///< a straight's racing line, or a corner's up to the apex
    CubicBezierCurve m_bezierCurvePart2;  ///< a corner's from the apex on
    std::optional<float> m_levelHeight;   ///< of a racing line that neither climbs nor falls
};
