#pragma once

#include <string>
#include <vector>

#include "assetgen/mesh/Shape.h"
#include "engine/core/data/Json.h"
#include "race/track/RoadSurfaceType.h"

inline Vec2 Flat(Vec3 a_point) {
    return {a_point.x, a_point.z};
}

inline Vec3 Raised(Vec2 a_point, float a_height) {
    return {a_point.x, a_height, a_point.y};
}

/// The middle of the road at one distance along it.
struct Station {
    Vec3 position;
    float heading = 0.0f;    ///< degrees
    float curvature = 0.0f;  ///< one over the radius, positive to the right
    RoadSurfaceType surface = RoadSurfaceType::Asphalt;

    Vec3 Forward() const { return Yaw(heading) * k_forward; }
    Vec3 Beside(float a_metresRight) const { return position + Yaw(heading) * k_right * a_metresRight; }
};

/// What scenery needs to know of a track.
struct Course {
    static constexpr float k_spacing = 0.5f;  ///< metres between stations
    static constexpr float k_leadIn = 16.0f;  ///< metres of level ground kept behind the start

    struct Nearest {
        const Station* station = nullptr;
        float distance = 0.0f;
    };

    /// From a track's file. Throws DataError.
    static Course Read(const Json& a_track, const std::string& a_source);

    float Length() const { return segmentStarts.back(); }
    /// Metres from the start line; clamped to the stations.
    const Station& At(float a_distance) const;
    /// The distance of a place given as a segment's index plus the share of it that lies behind.
    float DistanceOf(float a_segment) const;
    Nearest NearestTo(Vec2 a_point) const;
    /// A strip that lies on the road, between two distances along it and two to the right of its middle.
    Shape Ribbon(float a_from, float a_to, float a_left, float a_right, Color a_color) const;
    Extent Bounds() const;

    std::string biome;
    std::string sceneName;
    float halfWidth = 0.0f;
    float runOffWidth = 0.0f;
    float cameraYaw = 0.0f;
    bool looped = false;
    float finish = 0.0f;               ///< metres from the start line
    std::vector<float> segmentStarts;  ///< and the last one's end
    std::vector<Station> stations;     ///< the first lies k_leadIn behind the start
};
