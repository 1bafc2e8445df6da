/*
 * Turns track JSON into road geometry and checks where its vertices lie, how surfaces blend and
 * which way its triangles face.
 */
#include <gtest/gtest.h>

#include "race/road/MeshData.h"
#include "race/track/RaceTrack.h"

namespace {

Geometry RoadOf(std::string_view a_track, float a_runOffWidth) {
    RaceTrack track;
    DataReader(Json::Parse(a_track), "track").ReadInto(track);
    // The mesh data, the rise and the list of surfaces are shared by all segments, and the list
    // starts with the track's default surface.
    MeshData data;
    std::vector surfaces{track.DefaultSurface()};
    Vec3 rise;
    for (const RaceTrackSegment& segment : track.Segments()) {
        const auto pieces = track.GetSegmentSurfaceZonesForSegmentIndex(segment.SegmentIndex(), surfaces);
        segment.AppendMeshData(data, a_runOffWidth, 0.0f, rise, surfaces, pieces);
    }
    Mesh mesh;
    data.WriteDataToMesh(mesh);
    return mesh.Get();
}

TEST(RoadMesh, AZoneBlendsInAndOutOverTwoMetres) {
    const Geometry road = RoadOf(R"({"m_trackSegments": [{"m_length": 20}], "m_surfaceZones": [
        {"m_startSegmentDistance": 5, "m_finishSegmentDistance": 12, "m_surfaceType": "Dirt"}]})",
                                 0.0f);
    // The zone runs from 5 to 12, so it blends in from 5 to 7 and out from 10 to 12. That cuts the
    // road into five pieces of four vertices.
    const float edges[] = {0.0f, 5.0f, 7.0f, 10.0f, 12.0f, 20.0f};
    ASSERT_EQ(road.vertices.size(), 4 * (std::size(edges) - 1));
    for (std::size_t i = 0; i < road.vertices.size(); ++i) {
        // Vertices 1 and 2 of a piece lie on its far edge. Vertex 5 belongs to piece 1 and is such
        // a corner, so it lies at edges[2], 7 m, where the zone's colour is full.
        const bool isFarCorner = i % 4 == 1 || i % 4 == 2;
        const float z = edges[i / 4 + (isFarCorner ? 1 : 0)];
        EXPECT_NEAR(road.vertices[i].position.z, z, 1e-4f) << i;
        EXPECT_EQ(road.vertices[i].color.ToColor().r, z == 7.0f || z == 10.0f ? 1.0f : 0.0f) << i;
    }
}

TEST(RoadMesh, EveryTriangleFacesUpWhicheverWayTheRoadTurns) {
    const Geometry road = RoadOf(R"({"m_trackWidth": 5, "m_trackSegments": [{},
        {"m_type": "Corner", "m_angle": 90}, {"m_type": "Corner", "m_angle": -120, "m_elevationDelta": 1}]})",
                                 3.0f);
    ASSERT_EQ(road.submeshes.size(), 3u);
    for (std::size_t i = 0; i < road.indices.size(); i += 3) {
        const auto corner = [&](std::size_t a_corner) { return road.vertices[road.indices[i + a_corner]].position; };
        // The cross product points up only for one order of corners. A triangle without area gives
        // 0 and fails as well.
        EXPECT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0.0f) << i;
    }
}

}  // namespace
