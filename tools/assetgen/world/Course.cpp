/*
 * Samples a race track into evenly spaced stations and answers questions about places along it.
 * Read lays down the segment boundaries first and then walks the whole length, starting k_leadIn
 * before the start line. A station's index and its distance are tied by k_spacing and k_leadIn, in
 * Read one way and in At the other, so the two must change together.
 */
#include "assetgen/world/Course.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/data/Fields.h"
#include "race/track/RaceTrack.h"

namespace {

Station StationIn(const RaceTrack& a_track, const RaceTrackSegment& a_segment, float a_distance) {
    const float share = a_distance / a_segment.TrackLength();
    const Vec3 start = a_segment.StartPosition();
    Station station{.position = start + a_segment.StartForward() * a_distance,
                    .heading = SignedAngle(k_forward, a_segment.StartForward(), k_up)};
    if (a_segment.IsCorner()) {
        const float turn = a_segment.CornerAngle() * share;
        // Swings the segment's start round the corner's centre: a quarter of the way along has
        // turned by a quarter of the angle.
        station.position = a_segment.CornerCentre() + Yaw(turn) * (start - a_segment.CornerCentre());
        station.heading += turn;
        station.curvature = a_segment.CornerDirectionFactor() / a_segment.RadiusTrackMiddle();
    }
    // Height replaces whatever the steps above left in y, and rises evenly along the segment. The
    // surface is looked up afterwards because it depends on the finished position.
    station.position.y = start.y + a_segment.ElevationDelta() * share;
    station.surface = a_track.GetSurfaceTypeForPoint(station.position, a_segment.SegmentIndex());
    return station;
}

}  // namespace

Course Course::Read(const Json& a_track, const std::string& a_source) {
    RaceTrack track;
    DataReader(a_track, a_source).Member("RaceTrack").ReadInto(track);

    Course course{.biome = EnumName(track.BiomeType()),
                  .sceneName = track.TrackArtScene(),
                  .halfWidth = track.TrackWidth() * 0.5f,
                  .runOffWidth = track.RunOffWidth(),
                  .cameraYaw = track.CameraRotation(),
                  .looped = track.IsTrackLooped(),
                  .segmentStarts = {0.0f}};
    // With the leading 0 there is one entry more than segments, and entry i + 1 is the end of
    // segment i. So the finish, after 3 raced segments, is entry 3.
    for (const RaceTrackSegment& segment : track.Segments()) {
        course.segmentStarts.push_back(course.Length() + segment.TrackLength());
    }
    course.finish = course.segmentStarts[track.NumTrackSegmentsUsedInRace()];

    // Both ends get a station: a lead-in of 10, a length of 100 and a spacing of 2 would make 56
    // of them.
    for (int i = 0; i <= FloorToInt((k_leadIn + course.Length()) / k_spacing); ++i) {
        const float along = static_cast<float>(i) * k_spacing - k_leadIn;
        // An open course has no track before its start, so its lead-in runs straight back from the
        // origin.
        if (along < 0.0f && !course.looped) {
            course.stations.push_back({.position = k_forward * along});
            continue;
        }
        int index = 0;
        float distance = 0.0f;
        // On a loop the lead-in is the end of the lap: -5 on a length of 100 reads at 95.
        track.GetSegmentIndexDistanceFromTrackDistance(along < 0.0f ? along + course.Length() : along, index, distance);
        course.stations.push_back(StationIn(track, track.Segments()[index], distance));
    }
    return course;
}

const Station& Course::At(float a_distance) const {
    return stations[std::clamp(RoundToInt((a_distance + k_leadIn) / k_spacing), 0,
                               static_cast<int>(stations.size()) - 1)];
}

float Course::DistanceOf(float a_segment) const {
    // The whole part picks the segment and the rest the place in it: 2.25 is a quarter through
    // segment 2. The limit of size - 2 leaves room for index + 1.
    const int index = std::clamp(FloorToInt(a_segment), 0, static_cast<int>(segmentStarts.size()) - 2);
    return Lerp(segmentStarts[index], segmentStarts[index + 1], a_segment - static_cast<float>(index));
}

// Ignores height. The result points into stations, so it is valid only as long as they are
// unchanged.
Course::Nearest Course::NearestTo(Vec2 a_point) const {
    const int count = static_cast<int>(stations.size());
    int best = 0;
    float least = std::numeric_limits<float>::max();
    const auto consider = [&](int a_index) {
        const Vec2 offset = Flat(stations[a_index].position) - a_point;
        if (glm::dot(offset, offset) >= least) return;
        least = glm::dot(offset, offset);
        best = a_index;
    };
    constexpr int k_stride = 8;
    for (int i = 0; i < count; i += k_stride) consider(i);
    // Looks at the stations the strides skipped on both sides of the best one. The bounds are
    // computed before the loop, so they stay put while best moves.
    for (int i = std::max(best - k_stride, 0), end = std::min(best + k_stride, count); i < end; ++i) consider(i);
    return {&stations[best], std::sqrt(least)};
}

Shape Course::Ribbon(float a_from, float a_to, float a_left, float a_right, Color a_color) const {
    Shape shape;
    // Stopping before end keeps near[1] within the stations. If a_to is not beyond a_from, the
    // shape stays empty.
    for (const Station *near = &At(a_from), *end = &At(a_to); near < end; ++near) {
        shape.AddQuad(near->Beside(a_left), near[1].Beside(a_left), near[1].Beside(a_right), near->Beside(a_right),
                      a_color);
    }
    return shape;
}

Extent Course::Bounds() const {
    // Starts from a real station rather than from zero, so the origin is not drawn into the box.
    // There must be at least one station.
    Extent extent{stations[0].position, stations[0].position};
    for (const Station& station : stations) {
        extent = {glm::min(extent.min, station.position), glm::max(extent.max, station.position)};
    }
    return extent;
}
