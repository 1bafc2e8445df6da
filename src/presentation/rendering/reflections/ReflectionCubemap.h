#pragma once

#include <string>
#include <string_view>

#include "engine/core/math/Bounds.h"
#include "engine/render/shading/Material.h"
#include "engine/render/textures/Cubemap.h"
#include "engine/scene/Component.h"

/// The shader properties of one numbered slot. Slot 1 is also the global one.
struct ReflectionCubemapPropertyIDs {
    explicit ReflectionCubemapPropertyIDs(int a_index);

    PropertyId m_cubemapID;
    PropertyId m_posAndHDRScaleID;
    PropertyId m_minID;
    PropertyId m_maxID;
    PropertyId m_blend = "_ReflectionCubemapBlend";
};

/// What shiny things reflect within a box, whose size is the object's local scale.
class ReflectionCubemap final : public Component {
public:
    static constexpr std::string_view m_reflectionLayer = "Reflections";

    static void Describe(Fields<ReflectionCubemap>& a_fields);

    const std::string& GetGUID() const { return GUID; }
    const Bounds& GetBounds() const { return m_bounds; }
    bool Influences(Vec3 a_position) const { return m_bounds.Contains(a_position); }
    /// 0 on the full-influence box and 1 on the outer one: the smaller, the stronger the claim.
    void CalcInfluenceWeight(Vec3 a_position);
    float InfluenceWeight() const { return m_influenceWeight; }

    void SetShaderProperties(PropertyBlock& a_material, const ReflectionCubemapPropertyIDs& a_ids) const;
    static void SetNullShaderProperties(PropertyBlock& a_material, const ReflectionCubemapPropertyIDs& a_ids);
    void SetShaderPropertiesGlobal(const ReflectionCubemapPropertyIDs& a_ids) const;
    /// Works the boxes out afresh, and takes the global slot.
    void UpdateShaderProperties();

    /// Photographs the reflection layer from here, and keeps that as the cubemap.
    void Capture();

private:
    void OnCreate() override;
    void OnEnable() override { UpdateShaderProperties(); }
    void OnDestroy() override;

    Asset<Cubemap> m_cubemap;
    Vec3 m_fullInfluenceSize;
    Vec3 m_influenceOffset;
    float m_exposure = 1.0f;
    int m_cubemapSize = 256;         ///< pixels, for Capture
    float m_drawDistance = 1000.0f;  ///< metres, for Capture
    float m_roughnessPreview = 0.0f;
    std::string GUID;

    Bounds m_bounds;
    float m_influenceWeight = 0.0f;
    Vec3 m_influenceCentre;
    Vec3 m_extents;
    Vec3 m_fullInfluenceExtents;
    ReflectionCubemapPropertyIDs m_globalPropertyIDs{1};
};
