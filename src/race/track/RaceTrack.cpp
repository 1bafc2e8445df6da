/*
 * Turns the segments and zones read from data into a track that can be queried by distance or by
 * point. Once the fields are read, the segment data is cached and the total length summed, and
 * then the zones are checked against the segments. Later queries lean on both steps: distances are
 * resolved by walking the segment lengths, and the zone search stops early because the zones are
 * known to be sorted. Zones and camera transitions share one ordering of places, by segment first
 * and by distance within it second.
 */
#include "race/track/RaceTrack.h"

#include <algorithm>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "race/road/TrackSurfaceMaterials.h"

REGISTER_TYPE(RaceTrack);

namespace {

constexpr float k_threeQuarterTurn = 270.0f;

/// A segment and a distance into it; such pairs order as the track runs.
using Place = std::pair<int, float>;

Place StartOf(const RaceTrack::Zone& a_zone) {
    return {a_zone.m_startSegmentIndex, a_zone.m_startSegmentDistance};
}

Place FinishOf(const RaceTrack::Zone& a_zone) {
    return {a_zone.m_finishSegmentIndex, a_zone.m_finishSegmentDistance};
}

// Throws a DataError that names the list and the entry, such as "m_brakeZones[2] is out of range",
// at the first zone that breaks a rule.
template <class ZoneData>
void ValidateZones(std::string_view a_name, const std::vector<ZoneData>& a_zones,
                   std::span<const RaceTrackSegment> a_segments) {
    // A distance may run past the segment's end by k_zoneOverrun. IsWithinZone compares strictly,
    // so a finish exactly at the end would leave a point at that end outside the zone.
    const auto isOnTrack = [a_segments](Place a_place) {
        const auto [index, distance] = a_place;
        return index >= 0 && index < std::ssize(a_segments) && distance >= 0.0f &&
               distance <= a_segments[index].TrackLength() + RaceTrackSegment::k_zoneOverrun;
    };
    for (std::size_t i = 0; i < a_zones.size(); ++i) {
        const auto refuse = [&](std::string_view a_reason) {
            throw DataError(Format("{0}[{1}] {2}", a_name, i, a_reason));
        };
        const Place start = StartOf(a_zones[i]);
        const Place finish = FinishOf(a_zones[i]);
        if (!isOnTrack(start) || !isOnTrack(finish)) refuse("is out of range");
        // This holds for looped tracks too, so a stretch that runs from the last segment into the
        // first has to be given as two zones.
        if (finish < start) refuse("finishes before it starts");
        // FindZone stops at the first zone that starts in a later segment, so an unsorted list
        // would hide zones from it. Equal starts are allowed.
        if (i > 0 && start < StartOf(a_zones[i - 1])) refuse("is not sorted by its start");
    }
}

}  // namespace

void RaceTrack::Zone::Describe(Fields<Zone>& a_fields) {
    a_fields.FIELD(m_startSegmentIndex).FIELD(m_startSegmentDistance);
    a_fields.FIELD(m_finishSegmentIndex).FIELD(m_finishSegmentDistance);
}

void RaceTrack::SurfaceZoneData::Describe(Fields<SurfaceZoneData>& a_fields) {
    a_fields.Base<Zone>().FIELD(m_surfaceType);
}

void RaceTrack::CameraTransitionSetupData::Describe(Fields<CameraTransitionSetupData>& a_fields) {
    a_fields.FIELD(m_transitionAtDistance).FIELD(m_transitionStartSegmentIndex).FIELD(m_transitionStartSegmentDistance);
    a_fields.FIELD(m_transitionOverDistance).FIELD(m_transitionEndSegmentIndex).FIELD(m_transitionEndSegmentDistance);
    a_fields.FIELD(m_positionOffset).FIELD(m_lookAtOffset);
}

void RaceTrack::Describe(Fields<RaceTrack>& a_fields) {
    a_fields.Base<Component>().FIELD(m_displayName).FIELD(m_trackSprite).FIELD(m_trackArtScene).FIELD(m_trackWidth);
    a_fields.FIELD(m_loopedTrack).FIELD(m_racingLineRenderer).FIELD(m_cameraRotation).FIELD(m_trackSegments);
    a_fields.FIELD(m_biomeType).FIELD(m_runOffWidth).FIELD(m_runOffElevationDelta);
    a_fields.FIELD(m_brakeZones).FIELD(m_defaultSurface).FIELD(m_surfaceZones);
    a_fields.FIELD(m_defaultCameraFollowOffset).FIELD(m_defaultCameraLookAtOffset).FIELD(m_camTransitions);
    a_fields.FIELD(m_previewCamera).FIELD(m_cameraPreviewDistance);
    a_fields.FIELD(m_previewCameraFollowOffset).FIELD(m_previewCameraLookAtOffset);
    // Caching is registered ahead of validation because the zone checks measure against segment
    // lengths.
    a_fields.AfterRead(&RaceTrack::CacheRuntimeSegmentData).AfterRead(&RaceTrack::Validate);
}

void RaceTrack::Validate() const {
    // GetPositionFromTrackDistance indexes the segments without a check and relies on there being
    // at least one.
    if (m_trackSegments.empty()) throw DataError("a track needs at least one segment");
    if (m_trackWidth <= 0.0f) throw DataError("the track's width must be positive");
    ValidateZones("m_brakeZones", m_brakeZones, Segments());
    ValidateZones("m_surfaceZones", m_surfaceZones, Segments());
}

void RaceTrack::CacheRuntimeSegmentData() {
    Vec3 position;
    Vec3 forward = k_forward;
    m_trackLength = 0.0f;
    for (int i = 0; i < NumTrackSegments(); ++i) {
        // The last segment of a track that is not looped has no successor and is given null.
        const bool hasNext = m_loopedTrack || i + 1 < NumTrackSegments();
        m_trackSegments[i].CacheRuntimeData(position, forward, i, k_up, m_trackWidth, m_carWidth,
                                            hasNext ? GetTrackSegment(i + 1) : nullptr);
        m_trackLength += m_trackSegments[i].TrackLength();
    }
    // Transitions are placed only after the loop, since finding a place needs the lengths of the
    // segments. With lengths 100 and 50, a transition at 90 over 30 starts in segment 0 at 90 and
    // ends in segment 1 at 20.
    for (CameraTransitionSetupData& move : m_camTransitions) {
        GetSegmentIndexDistanceFromTrackDistance(move.m_transitionAtDistance, move.m_transitionStartSegmentIndex,
                                                 move.m_transitionStartSegmentDistance);
        GetSegmentIndexDistanceFromTrackDistance(move.m_transitionAtDistance + move.m_transitionOverDistance,
                                                 move.m_transitionEndSegmentIndex, move.m_transitionEndSegmentDistance);
    }
}

float RaceTrack::GetTrackDistanceFromPosition(Vec3 a_position, int a_segmentIndex) const {
    const int index = Wrap(a_segmentIndex);
    const RaceTrackSegment& segment = m_trackSegments.at(index);
    // A sloping corner hands a car on a little early, and just before a corner is nearly a full turn into it.
    const bool isEarly = segment.IsCorner() && segment.AngleIntoCorner(a_position) > k_threeQuarterTurn;
    float distance = isEarly ? 0.0f : segment.GetDistanceIntoSegmentForPoint(a_position);
    // With earlier segments of 100 and 50, a point 10 into segment 2 is at 160. A car handed on
    // early counts as 0 into the corner, so it is placed at the corner's start rather than almost
    // a corner too far on.
    for (const RaceTrackSegment& earlier : Segments().first(index)) distance += earlier.TrackLength();
    return distance;
}

float RaceTrack::GetTrackDistance01FromPosition(Vec3 a_position, int a_segmentIndex) const {
    return GetTrackDistanceFromPosition(a_position, a_segmentIndex) / m_trackLength;
}

void RaceTrack::GetSegmentIndexDistanceFromTrackDistance(float a_trackDistance, int& a_segmentIndex,
                                                         float& a_segmentDistance) const {
    // Negative distances count as the start. With lengths 100 and 50, a distance of 100 gives
    // segment 1 at 0, because a boundary belongs to the later segment, and 170 runs out of
    // segments and stays at segment 1 at 50.
    float remainder = std::max(a_trackDistance, 0.0f);
    for (const RaceTrackSegment& segment : m_trackSegments) {
        a_segmentIndex = segment.SegmentIndex();
        a_segmentDistance = std::min(remainder, segment.TrackLength());
        if (remainder < segment.TrackLength()) return;
        remainder -= segment.TrackLength();
    }
}

Vec3 RaceTrack::GetPositionFromTrackDistance(float a_distance) const {
    int index = 0;
    float distance = 0.0f;
    // The remainder wraps whole laps away, so 170 on a track of 150 becomes 20. It keeps the sign,
    // so a negative distance ends up at the start of the track.
    GetSegmentIndexDistanceFromTrackDistance(std::fmod(a_distance, m_trackLength), index, distance);
    return m_trackSegments[index].GetRacingLinePointFromSegmentDistance(distance);
}

Vec3 RaceTrack::GetPositionFromTrackDistance01(float a_normalisedDistance) const {
    return GetPositionFromTrackDistance(a_normalisedDistance * m_trackLength);
}

// Gives the first zone in the list that contains the point, so where zones overlap the one that
// starts earlier wins. Null means that no zone does.
template <class ZoneData>
const ZoneData* RaceTrack::FindZone(const std::vector<ZoneData>& a_zones, Vec3 a_point, int a_segmentIndex) const {
    const int index = Wrap(a_segmentIndex);
    for (const ZoneData& zone : a_zones) {
        if (zone.m_startSegmentIndex > index) break;
        // A zone that is already over is skipped rather than ending the search, because a later
        // one may still reach this segment.
        if (zone.m_finishSegmentIndex < index) continue;
        if (IsWithinZone(index, m_trackSegments[index].GetDistanceIntoSegmentForPoint(a_point), zone)) return &zone;
    }
    return nullptr;
}

RoadSurfaceType RaceTrack::GetSurfaceTypeForPoint(Vec3 a_point, int a_segmentIndex) const {
    const SurfaceZoneData* zone = FindZone(m_surfaceZones, a_point, a_segmentIndex);
    return zone ? zone->m_surfaceType : m_defaultSurface;
}

bool RaceTrack::IsPointInBrakeZone(Vec3 a_point, int a_segmentIndex) const {
    return FindZone(m_brakeZones, a_point, a_segmentIndex) != nullptr;
}

bool RaceTrack::IsWithinZone(int a_segmentIndex, float a_segmentDistance, const Zone& a_zone) {
    bool isBeyondStart = false;
    bool isBeforeEnd = false;
    return IsWithinZone(a_segmentIndex, a_segmentDistance, a_zone, isBeyondStart, isBeforeEnd);
}

// Both ends are exclusive. For a zone from segment 1 at 80 to segment 3 at 20, segment 2 at 5 is
// inside, while segment 3 at 20 is not. The two flags let a caller tell a place ahead of the zone
// from one past it.
bool RaceTrack::IsWithinZone(int a_segmentIndex, float a_segmentDistance, const Zone& a_zone, bool& a_isBeyondZoneStart,
                             bool& a_isBeforeZoneEnd) {
    const Place place{a_segmentIndex, a_segmentDistance};
    a_isBeyondZoneStart = StartOf(a_zone) < place;
    a_isBeforeZoneEnd = place < FinishOf(a_zone);
    return a_isBeyondZoneStart && a_isBeforeZoneEnd;
}

std::string RaceTrack::GetSurfaceZonesString() const {
    std::string text;
    for (const SurfaceZoneData& zone : m_surfaceZones) text += EnumName(zone.m_surfaceType) + ", ";
    return text;
}

// Cuts the zones down to the part that lies on one segment. The index is not wrapped, and one out
// of range throws.
std::vector<RaceTrackSegment::SegmentSurfaceZoneData> RaceTrack::GetSegmentSurfaceZonesForSegmentIndex(
    int a_segmentIndex, std::vector<RoadSurfaceType>& a_visualSurfacesUsed) const {
    const float pastEnd = m_trackSegments.at(a_segmentIndex).TrackLength() + RaceTrackSegment::k_zoneOverrun;
    std::vector<RaceTrackSegment::SegmentSurfaceZoneData> pieces;
    for (const SurfaceZoneData& zone : m_surfaceZones) {
        if (zone.m_startSegmentIndex > a_segmentIndex || zone.m_finishSegmentIndex < a_segmentIndex) continue;
        // A zone that reaches beyond the segment gets a bound outside it. On segment 2, of length
        // 50, a zone from segment 1 to segment 3 runs from -1 to 50 plus k_zoneOverrun.
        pieces.push_back({zone.m_startSegmentIndex == a_segmentIndex ? zone.m_startSegmentDistance : -1.0f,
                          zone.m_finishSegmentIndex == a_segmentIndex ? zone.m_finishSegmentDistance : pastEnd,
                          zone.m_surfaceType});
        // The caller's list is only added to, without duplicates, so one list can gather the
        // surfaces of several segments and earlier entries keep their positions.
        if (TrackSurfaceMaterials::IsSurfaceVisible(zone.m_surfaceType) &&
            std::ranges::count(a_visualSurfacesUsed, zone.m_surfaceType) == 0) {
            a_visualSurfacesUsed.push_back(zone.m_surfaceType);
        }
    }
    return pieces;
}

// Starts from the default offsets and applies the transitions in list order, each blending from
// the result of those before it. A finished one replaces that result entirely.
void RaceTrack::GetCameraOffsetsAtTrackDistance(float a_trackDistance, Vec3& a_followOffset,
                                                Vec3& a_lookAtOffset) const {
    a_followOffset = m_defaultCameraFollowOffset;
    a_lookAtOffset = m_defaultCameraLookAtOffset;
    int index = 0;
    float distance = 0.0f;
    GetSegmentIndexDistanceFromTrackDistance(a_trackDistance, index, distance);
    for (const CameraTransitionSetupData& move : m_camTransitions) {
        const Zone stretch{move.m_transitionStartSegmentIndex, move.m_transitionStartSegmentDistance,
                           move.m_transitionEndSegmentIndex, move.m_transitionEndSegmentDistance};
        bool hasStarted = false;
        bool isUnfinished = false;
        IsWithinZone(index, distance, stretch, hasStarted, isUnfinished);
        // The first transition still ahead ends the walk, so the list has to run in track order.
        if (isUnfinished && !hasStarted) return;
        // At 105, a transition at 90 over 30 is half done. One of zero length is never both
        // started and unfinished, so it goes straight to 1 and the division does not see a zero.
        const float progress =
            isUnfinished ? (a_trackDistance - move.m_transitionAtDistance) / move.m_transitionOverDistance : 1.0f;
        a_followOffset = Lerp(a_followOffset, move.m_positionOffset, progress);
        a_lookAtOffset = Lerp(a_lookAtOffset, move.m_lookAtOffset, progress);
    }
}
