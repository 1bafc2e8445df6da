// What a RaceTrack builds in the scene when it is loaded.

#include "engine/host/SettingsStore.h"
#include "engine/physics/Collider.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/shading/Material.h"
#include "engine/scene/Template.h"
#include "race/host/RaceHost.h"
#include "race/road/MeshData.h"
#include "race/road/SegmentMeshWriter.h"
#include "race/road/TrackSurfaceMaterials.h"
#include "race/track/RaceTrack.h"

namespace {

constexpr std::string_view k_showLineKey = "ShowRacingLineRenderer";
constexpr int k_lineSamplesPerCurve = 10;

// Gives the road its own copy, because the textures set later would otherwise change the material
// held by the table. A null material yields a default one, so the result is never null.
Asset<Material> CopyOf(const Asset<Material>& a_material) {
    return a_material ? std::make_shared<Material>(*a_material) : std::make_shared<Material>();
}

// A surface's place in the list picks its texture slot, and GetSurfaceVertexColour turns the same
// place into a vertex colour, so both must get the same list. A surface past the third has no
// slot: it is logged and the loop goes on.
Asset<Material> MakeRoadMaterial(const TrackSurfaceMaterials& a_table, TrackBiomeType a_biome,
                                 std::span<const RoadSurfaceType> a_surfaces) {
    const Asset<Material> material = CopyOf(a_table.GetDefaultTrackMaterial());
    for (int slot = 0; slot < std::ssize(a_surfaces); ++slot) {
        const std::string_view name = TrackSurfaceMaterials::GetTrackMaterialTextureFieldName(slot);
        if (name.empty()) {
            Log::Error("Race Track uses more than 3 surface types! {0} zones will not look correct.", a_surfaces[slot]);
        } else {
            material->SetTexture(name, a_table.GetBiomeSurfaceTexture(a_biome, a_surfaces[slot]));
        }
    }
    return material;
}

Asset<Material> MakeRunOffMaterial(const TrackSurfaceMaterials& a_table, TrackBiomeType a_biome, bool a_onCorners) {
    const Asset<Material> material = CopyOf(a_table.GetDefaultRunOffMaterial());
    material->SetTexture("_MainTex", a_onCorners ? a_table.GetBiomeRunOffCornerTexture(a_biome)
                                                 : a_table.GetBiomeRunOffStraightTexture(a_biome));
    return material;
}

// Puts the line at the start of the given segment, facing along it, as a child of the road;
// without a template nothing is placed.
void PlaceLine(const Asset<Template>& a_line, std::string a_name, const RaceTrackSegment& a_at, SceneObject& a_road) {
    if (!a_line) return;
    a_line->Root()
        .Instantiate(a_at.StartPosition(), LookRotation(a_at.StartLookForward()), &a_road)
        .SetName(std::move(a_name));
}

}  // namespace

// The line's points are set before it is shown or hidden. The toggle is given the saved choice and
// writes the same choice back.
void RaceTrack::Load() {
    StartRoutine(LoadScenery());
    GenerateTrackMesh();
    GenerateRacingLineRenderer();
    ToggleRacingLineRenderer(ShowRacingLineRenderer());
}

SceneObject& RaceTrack::GenerateTrackMesh() {
    MeshData data;
    // The default surface takes slot 0, which is the base texture and has a clear vertex colour.
    std::vector<RoadSurfaceType> surfaces{m_defaultSurface};
    // Carried from segment to segment: AppendMeshData reads it as the rise at the segment's start
    // and stores the rise at its end there.
    Vec3 runOffRise = k_up * m_runOffElevationDelta;
    for (const RaceTrackSegment& segment : m_trackSegments) {
        const auto pieces = GetSegmentSurfaceZonesForSegmentIndex(segment.SegmentIndex(), surfaces);
        segment.AppendMeshData(data, m_runOffWidth, m_runOffElevationDelta, runOffRise, surfaces, pieces);
    }
    auto mesh = std::make_shared<Mesh>();
    data.WriteDataToMesh(*mesh);

    const TrackSurfaceMaterials& table = RaceHost::Current().GetTrackSurfaceMaterials();
    std::vector<Asset<Material>> materials;
    for (const std::string& name : data.SubMeshNames()) {
        // Materials go with submeshes by position, so this follows the order of SubMeshNames. The
        // default name is the road; of the others, a corner's run-off is told by its name and the
        // rest count as straight.
        materials.push_back(name == MeshData::k_defaultSubMesh
                                ? MakeRoadMaterial(table, m_biomeType, surfaces)
                                : MakeRunOffMaterial(table, m_biomeType, name == SegmentMeshWriter::k_cornerRunOff));
    }

    SceneObject& road = SceneObject::Create("Track Mesh [Generated]");
    road.SetParent(&Object());
    auto& renderer = road.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetSharedMaterials(std::move(materials));
    road.AddComponent<MeshCollider>();
    // The track needs at least one segment here.
    PlaceLine(table.StartLinePrefab(), "Start line", m_trackSegments.front(), road);
    // A looped track has only the start line. Otherwise the finish line stands where the last
    // segment starts, not where it ends.
    if (!m_loopedTrack) PlaceLine(table.FinishLinePrefab(), "Finish line", m_trackSegments.back(), road);
    return road;
}

void RaceTrack::GenerateRacingLineRenderer() {
    auto* line = m_racingLineRenderer ? m_racingLineRenderer->GetComponent<LineRenderer>() : nullptr;
    if (!line) return;
    std::vector<Vec3> points;
    for (const RaceTrackSegment& segment : m_trackSegments) segment.AppendRacingLineData(points, k_lineSamplesPerCurve);
    line->SetPositions(std::move(points));
    line->SetUsesWorldSpace(true);
}

// The choice is saved even when the track has no line object to switch.
void RaceTrack::ToggleRacingLineRenderer(bool a_state) {
    SetShowRacingLineRenderer(a_state);
    if (m_racingLineRenderer) m_racingLineRenderer->SetActive(a_state);
}

bool RaceTrack::ShowRacingLineRenderer() {
    // Only a stored 1 means shown; any other number hides the line.
    return SettingsStore::Current().GetInt(k_showLineKey) == 1;
}

void RaceTrack::SetShowRacingLineRenderer(bool a_show) {
    SettingsStore::Current().SetInt(k_showLineKey, a_show ? 1 : 0);
}
