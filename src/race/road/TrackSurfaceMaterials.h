/*
 * Holds what is needed to dress a road and answers lookups by biome and surface. One set of
 * textures is stored for each biome, while the materials and line templates are common to all of
 * them. The road builder copies a material before it sets textures on it, so the ones held here
 * stay as they were loaded.
 */
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "race/track/RoadSurfaceType.h"
#include "race/track/TrackBiomeType.h"

// Declarations are enough, since these types appear here only inside Asset.
class Material;
class Template;
class Texture;

/// What roads are dressed with: the materials, each biome's textures, and the start and finish lines.
class TrackSurfaceMaterials final : public Component {
public:
    struct BiomeAssetRefs {
        static void Describe(Fields<BiomeAssetRefs>& a_fields);

        // Returned by value, unlike the run-off textures, because a surface without a texture
        // gives null and there is then no member to refer to.
        Asset<Texture> GetSurfaceTexture(RoadSurfaceType a_surfaceType) const;
        const Asset<Texture>& GetRunOffStraightsTexture() const { return m_runOffStraightsTexture; }
        const Asset<Texture>& GetRunOffCornersTexture() const { return m_runOffCornersTexture; }

        Asset<Texture> m_asphaltSurfaceTexture;
        Asset<Texture> m_dirtSurfaceTexture;
        Asset<Texture> m_bumpsSurfaceTexture;
        Asset<Texture> m_puddleSurfaceTexture;
        Asset<Texture> m_runOffStraightsTexture;
        Asset<Texture> m_runOffCornersTexture;
    };

    static void Describe(Fields<TrackSurfaceMaterials>& a_fields);

    // May be null, in which case the road is built without that line.
    const Asset<Template>& StartLinePrefab() const { return m_startLinePrefab; }
    const Asset<Template>& FinishLinePrefab() const { return m_finishLinePrefab; }
    const Asset<Material>& GetDefaultTrackMaterial() const { return m_defaultTrackMaterial; }
    const Asset<Material>& GetDefaultRunOffMaterial() const { return m_defaultRunOffMaterial; }

    /// Empty beyond the road material's three slots.
    static std::string_view GetTrackMaterialTextureFieldName(int a_surfaceIndex);
    /// A crossing's water is part of the scenery, not paint on the road.
    static bool IsSurfaceVisible(RoadSurfaceType a_surfaceType) {
        // Puddles count as visible, since only the crossing is left out.
        return a_surfaceType != RoadSurfaceType::WaterCrossing;
    }

    /// Each is null when there is none.
    const BiomeAssetRefs* GetBiomeAssetRefs(TrackBiomeType a_biomeType) const;
    Asset<Texture> GetBiomeSurfaceTexture(TrackBiomeType a_biomeType, RoadSurfaceType a_surfaceType) const;
    Asset<Texture> GetBiomeRunOffStraightTexture(TrackBiomeType a_biomeType) const;
    Asset<Texture> GetBiomeRunOffCornerTexture(TrackBiomeType a_biomeType) const;

private:
    Asset<Material> m_defaultTrackMaterial;
    Asset<Material> m_defaultRunOffMaterial;
    Asset<Template> m_startLinePrefab;
    Asset<Template> m_finishLinePrefab;
    // A further biome needs a field here, an entry in Describe and a case in GetBiomeAssetRefs,
    // which returns null without it.
    BiomeAssetRefs m_grassAndTreesBiomeRefs;
    BiomeAssetRefs m_desertBiomeRefs;
    BiomeAssetRefs m_alpineBiomeRefs;
    BiomeAssetRefs m_forestBiomeRefs;
    BiomeAssetRefs m_snowBiomeRefs;
};
