/*
 * Looks up the textures for a road by biome and surface. A query first finds the biome's set and
 * then the texture in it, and null comes back if either step finds nothing. The slot names tie the
 * road material to the vertex colours of the mesh.
 */
#include "race/road/TrackSurfaceMaterials.h"

#include <array>

#include "engine/render/shading/Material.h"
#include "engine/render/textures/Texture.h"
#include "engine/scene/Template.h"

REGISTER_TYPE(TrackSurfaceMaterials);

void TrackSurfaceMaterials::BiomeAssetRefs::Describe(Fields<BiomeAssetRefs>& a_fields) {
    a_fields.FIELD(m_asphaltSurfaceTexture).FIELD(m_dirtSurfaceTexture).FIELD(m_bumpsSurfaceTexture);
    a_fields.FIELD(m_puddleSurfaceTexture).FIELD(m_runOffStraightsTexture).FIELD(m_runOffCornersTexture);
}

Asset<Texture> TrackSurfaceMaterials::BiomeAssetRefs::GetSurfaceTexture(RoadSurfaceType a_surfaceType) const {
    switch (a_surfaceType) {
        case RoadSurfaceType::Asphalt: return m_asphaltSurfaceTexture;
        case RoadSurfaceType::Dirt: return m_dirtSurfaceTexture;
        case RoadSurfaceType::TrackBumps: return m_bumpsSurfaceTexture;
        case RoadSurfaceType::Puddle: return m_puddleSurfaceTexture;
        // Water crossings end up here, as they have no texture of their own.
        default: return nullptr;
    }
}

void TrackSurfaceMaterials::Describe(Fields<TrackSurfaceMaterials>& a_fields) {
    a_fields.Base<Component>().FIELD(m_defaultTrackMaterial).FIELD(m_defaultRunOffMaterial);
    a_fields.FIELD(m_startLinePrefab).FIELD(m_finishLinePrefab).FIELD(m_grassAndTreesBiomeRefs);
    a_fields.FIELD(m_desertBiomeRefs).FIELD(m_alpineBiomeRefs).FIELD(m_forestBiomeRefs).FIELD(m_snowBiomeRefs);
}

// The order must match GetSurfaceVertexColour, where slot 0 is clear, slot 1 red and slot 2 green.
// Index 3 or a negative one gives an empty name, which MakeRoadMaterial takes to mean that no slot
// is left.
std::string_view TrackSurfaceMaterials::GetTrackMaterialTextureFieldName(int a_surfaceIndex) {
    constexpr std::array<std::string_view, 3> k_slots{"_MainTex", "_BlendTexA", "_BlendTexB"};
    return a_surfaceIndex >= 0 && a_surfaceIndex < std::ssize(k_slots) ? k_slots[a_surfaceIndex] : "";
}

// The pointer leads into this component, so it must not outlive it.
const TrackSurfaceMaterials::BiomeAssetRefs* TrackSurfaceMaterials::GetBiomeAssetRefs(
    TrackBiomeType a_biomeType) const {
    switch (a_biomeType) {
        case TrackBiomeType::GrassAndTrees: return &m_grassAndTreesBiomeRefs;
        case TrackBiomeType::Desert: return &m_desertBiomeRefs;
        case TrackBiomeType::Alpine: return &m_alpineBiomeRefs;
        case TrackBiomeType::Forests: return &m_forestBiomeRefs;
        case TrackBiomeType::Snow: return &m_snowBiomeRefs;
    }
    // Reached only by a value outside the cases above.
    return nullptr;
}

Asset<Texture> TrackSurfaceMaterials::GetBiomeSurfaceTexture(TrackBiomeType a_biomeType,
                                                             RoadSurfaceType a_surfaceType) const {
    const BiomeAssetRefs* biome = GetBiomeAssetRefs(a_biomeType);
    // Null can mean an unknown biome, a surface without a texture or a texture that was not set.
    return biome ? biome->GetSurfaceTexture(a_surfaceType) : nullptr;
}

Asset<Texture> TrackSurfaceMaterials::GetBiomeRunOffStraightTexture(TrackBiomeType a_biomeType) const {
    const BiomeAssetRefs* biome = GetBiomeAssetRefs(a_biomeType);
    return biome ? biome->GetRunOffStraightsTexture() : nullptr;
}

Asset<Texture> TrackSurfaceMaterials::GetBiomeRunOffCornerTexture(TrackBiomeType a_biomeType) const {
    const BiomeAssetRefs* biome = GetBiomeAssetRefs(a_biomeType);
    return biome ? biome->GetRunOffCornersTexture() : nullptr;
}
