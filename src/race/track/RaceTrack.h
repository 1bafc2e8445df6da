#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "race/track/RaceTrackSegment.h"
#include "race/track/TrackBiomeType.h"

class Scene;

/// A chain of segments from the origin along +z, with its zones and camera moves. It is checked and laid out as it is
/// read, and its questions need no scene: only Load and what follows it do.
class RaceTrack final : public Component {
public:
    /// From one place to another, each a segment and a distance into it.
    struct Zone {
        static void Describe(Fields<Zone>& a_fields);

        int m_startSegmentIndex = 0;
        float m_startSegmentDistance = 0.0f;
        int m_finishSegmentIndex = 0;
        float m_finishSegmentDistance = 0.0f;
    };

    /// Where lifting off brakes the car instead of letting it coast.
    using BrakeZoneData = Zone;

    struct SurfaceZoneData : Zone {
        static void Describe(Fields<SurfaceZoneData>& a_fields);

        RoadSurfaceType m_surfaceType = RoadSurfaceType::Asphalt;
    };

    struct CameraTransitionSetupData {
        static void Describe(Fields<CameraTransitionSetupData>& a_fields);

        float m_transitionAtDistance = 0.0f;
        float m_transitionOverDistance = 1.0f;
        Vec3 m_positionOffset{-9.0f, 30.0f, -9.0f};
        Vec3 m_lookAtOffset;

        // Worked out from the two distances.
        int m_transitionStartSegmentIndex = 0;
        float m_transitionStartSegmentDistance = 0.0f;
        int m_transitionEndSegmentIndex = 0;
        float m_transitionEndSegmentDistance = 0.0f;
    };

    static constexpr float m_carWidth = 1.0f;
    static constexpr float m_carHeight = 0.75f;
    static constexpr float m_carLength = 1.75f;
    static constexpr float m_cameraFOV = 50.0f;

    static void Describe(Fields<RaceTrack>& a_fields);

    const std::string& DisplayName() const { return m_displayName; }
    /// The address of the track's picture.
    const std::string& TrackSprite() const { return m_trackSprite; }
    const std::string& TrackArtScene() const { return m_trackArtScene; }
    bool IsTrackLooped() const { return m_loopedTrack; }
    TrackBiomeType BiomeType() const { return m_biomeType; }
    RoadSurfaceType DefaultSurface() const { return m_defaultSurface; }
    float CameraRotation() const { return m_cameraRotation; }
    float TrackLength() const { return m_trackLength; }
    float TrackWidth() const { return m_trackWidth; }
    float RunOffWidth() const { return m_runOffWidth; }
    static float CarWidth() { return m_carWidth; }
    Vec3 StartCarPosition() const { return StartTrackSegment().GetEntryTargetPoint(m_carWidth); }
    Quat StartCarRotation() const { return LookRotation(StartTrackSegment().StartForward()); }

    std::span<const RaceTrackSegment> Segments() const { return m_trackSegments; }
    const RaceTrackSegment& StartTrackSegment() const { return m_trackSegments.front(); }
    int NumTrackSegments() const { return static_cast<int>(m_trackSegments.size()); }
    /// The last segment of a track that is not looped lies past the finish.
    int NumTrackSegmentsUsedInRace() const { return NumTrackSegments() - (m_loopedTrack ? 0 : 1); }
    /// Wraps an index past the end; null for a negative one.
    const RaceTrackSegment* GetTrackSegment(int a_index) const {
        return a_index < 0 ? nullptr : &m_trackSegments[Wrap(a_index)];
    }

    float GetTrackDistanceFromPosition(Vec3 a_position, int a_segmentIndex) const;
    float GetTrackDistance01FromPosition(Vec3 a_position, int a_segmentIndex) const;
    /// Clamped to the track.
    void GetSegmentIndexDistanceFromTrackDistance(float a_trackDistance, int& a_segmentIndex,
                                                  float& a_segmentDistance) const;
    /// On the racing line. A distance past the end goes on from the start.
    Vec3 GetPositionFromTrackDistance(float a_distance) const;
    Vec3 GetPositionFromTrackDistance01(float a_normalisedDistance) const;

    RoadSurfaceType GetSurfaceTypeForPoint(Vec3 a_point, int a_segmentIndex) const;
    bool IsPointInBrakeZone(Vec3 a_point, int a_segmentIndex) const;
    static bool IsWithinZone(int a_segmentIndex, float a_segmentDistance, const Zone& a_zone);
    static bool IsWithinZone(int a_segmentIndex, float a_segmentDistance, const Zone& a_zone, bool& a_isBeyondZoneStart,
                             bool& a_isBeforeZoneEnd);
    std::string GetSurfaceZonesString() const;
    /// Also adds each visible surface that it meets to the list.
    std::vector<RaceTrackSegment::SegmentSurfaceZoneData> GetSegmentSurfaceZonesForSegmentIndex(
        int a_segmentIndex, std::vector<RoadSurfaceType>& a_visualSurfacesUsed) const;
    void GetCameraOffsetsAtTrackDistance(float a_trackDistance, Vec3& a_followOffset, Vec3& a_lookAtOffset) const;

    /// Builds the road and asks for the scenery, whose arrival opens the stage's introduction.
    void Load();
    SceneObject& GenerateTrackMesh();
    void GenerateRacingLineRenderer();
    void ToggleRacingLineRenderer(bool a_state);
    static bool ShowRacingLineRenderer();
    static void SetShowRacingLineRenderer(bool a_show);

private:
    void OnDestroy() override;
    Routine LoadScenery();

    void Validate() const;
    void CacheRuntimeSegmentData();
    int Wrap(int a_index) const { return a_index < NumTrackSegments() ? a_index : a_index % NumTrackSegments(); }
    template <class ZoneData>
    const ZoneData* FindZone(const std::vector<ZoneData>& a_zones, Vec3 a_point, int a_segmentIndex) const;

    std::string m_displayName;
    std::string m_trackSprite;
    std::string m_trackArtScene = "Track Art Scene 1";
    float m_trackWidth = 1.0f;
    bool m_loopedTrack = false;
    Handle<SceneObject> m_racingLineRenderer;  ///< carries a LineRenderer; may be absent
    float m_cameraRotation = 50.0f;            ///< yaw of the framing camera
    std::vector<RaceTrackSegment> m_trackSegments;
    TrackBiomeType m_biomeType = TrackBiomeType::GrassAndTrees;
    float m_runOffWidth = 3.0f;
    float m_runOffElevationDelta = 0.0f;
    std::vector<BrakeZoneData> m_brakeZones;  ///< this list and the next two are in driving order
    std::vector<SurfaceZoneData> m_surfaceZones;
    std::vector<CameraTransitionSetupData> m_camTransitions;
    RoadSurfaceType m_defaultSurface = RoadSurfaceType::Asphalt;
    Vec3 m_defaultCameraFollowOffset{-9.0f, 30.0f, -9.0f};
    Vec3 m_defaultCameraLookAtOffset;
    bool m_previewCamera = false;  ///< this and the next three are for editing tools
    float m_cameraPreviewDistance = 0.0f;
    Vec3 m_previewCameraFollowOffset;
    Vec3 m_previewCameraLookAtOffset;

    float m_trackLength = 0.0f;
    Handle<Scene> m_scenery;
};
