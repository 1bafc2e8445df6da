/*
 * Describes a reflection box around an object and hands its cubemap, position and bounds to
 * shaders, either through a given property block or through the global slot.
 * UpdateShaderProperties derives the boxes from the transform and must run again after the object
 * moves or is rescaled. CalcInfluenceWeight and the bounds test rely on those derived values.
 * Capture renders the six faces itself and then publishes the result.
 */
#include "presentation/rendering/reflections/ReflectionCubemap.h"

#include <limits>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "foundation/guid/GUID.h"

REGISTER_TYPE(ReflectionCubemap);

ReflectionCubemapPropertyIDs::ReflectionCubemapPropertyIDs(int a_index)
    : m_cubemapID(Format("_ReflectionCubemap{0}", a_index)),
      m_posAndHDRScaleID(Format("_ReflectionCubemapPosAndHDRScale{0}", a_index)),
      m_minID(Format("_ReflectionCubemapMin{0}", a_index)),
      m_maxID(Format("_ReflectionCubemapMax{0}", a_index)) {}

void ReflectionCubemap::Describe(Fields<ReflectionCubemap>& a_fields) {
    a_fields.Base<Component>().FIELD(m_cubemap).FIELD(m_fullInfluenceSize).FIELD(m_influenceOffset).FIELD(m_exposure);
    a_fields.FIELD(m_cubemapSize).FIELD(m_drawDistance).FIELD(m_roughnessPreview).FIELD(GUID);
}

// Each axis measures how far the point lies between the inner and outer faces, and the largest
// value wins. With half sizes 3 and 5, a point 4 from the centre gives (4 - 3) / (5 - 3) = 0.5;
// inside the inner box the result is negative.
void ReflectionCubemap::CalcInfluenceWeight(Vec3 a_position) {
    const Vec3 beyond = glm::abs(a_position - m_influenceCentre) - m_fullInfluenceExtents;
    const Vec3 margin = m_extents - m_fullInfluenceExtents;
    // Weights can be negative, so starting from 0 would hide them.
    m_influenceWeight = std::numeric_limits<float>::lowest();
    for (int axis = 0; axis < 3; ++axis) {
        // Where the two boxes share a face, a point is on one side of it or the other.
        const float weight = margin[axis] > 0.0f ? beyond[axis] / margin[axis] : beyond[axis] > 0.0f ? 1.0f : -1.0f;
        m_influenceWeight = std::max(m_influenceWeight, weight);
    }
}

void ReflectionCubemap::SetShaderProperties(PropertyBlock& a_material,
                                            const ReflectionCubemapPropertyIDs& a_ids) const {
    a_material.SetTexture(a_ids.m_cubemapID, m_cubemap);
    // The exposure travels in the fourth component, beside the position.
    a_material.SetVector(a_ids.m_posAndHDRScaleID, Vec4(GetTransform().Position(), m_exposure));
    a_material.SetVector(a_ids.m_minID, Vec4(m_bounds.min, 0.0f));
    a_material.SetVector(a_ids.m_maxID, Vec4(m_bounds.max, 0.0f));
}

void ReflectionCubemap::SetNullShaderProperties(PropertyBlock& a_material, const ReflectionCubemapPropertyIDs& a_ids) {
    a_material.SetTexture(a_ids.m_cubemapID, nullptr);
    for (const PropertyId id : {a_ids.m_posAndHDRScaleID, a_ids.m_minID, a_ids.m_maxID}) a_material.SetVector(id, {});
}

void ReflectionCubemap::SetShaderPropertiesGlobal(const ReflectionCubemapPropertyIDs& a_ids) const {
    PropertyBlock& globals = RenderSystem::Current().Globals();
    globals.SetFloat(a_ids.m_blend, 1.0f);
    // Without a cubemap the slot is cleared, so that no other object's reflection stays in it.
    m_cubemap ? SetShaderProperties(globals, a_ids) : SetNullShaderProperties(globals, a_ids);
}

// The boxes must be worked out before the last call, which sends the bounds. With several
// cubemaps, the last to get here holds the global slot.
void ReflectionCubemap::UpdateShaderProperties() {
    const Vec3 size = GetTransform().LocalScale();
    m_influenceCentre = GetTransform().Position() + m_influenceOffset;
    m_bounds = Bounds::Around(m_influenceCentre, size);
    m_extents = size * 0.5f;
    m_fullInfluenceExtents = m_fullInfluenceSize * 0.5f;
    SetShaderPropertiesGlobal(m_globalPropertyIDs);
}

void ReflectionCubemap::Capture() {
    SceneObject& eye = SceneObject::Create("ReflectionCamera");
    // The camera is rendered by hand for each face, so its object can stay inactive.
    eye.SetActive(false);
    eye.GetTransform().SetPosition(GetTransform().Position());
    auto& camera = eye.AddComponent<Camera>();
    // A 90 degree view on a square target covers exactly one cube face, so six of them meet
    // without gaps.
    camera.SetFieldOfView(90.0f);
    camera.SetClipRange(camera.NearClip(), m_drawDistance);
    // Falls back to layer 0 when no layer has that name.
    camera.SetCullingMask(LayerMask::Only(Layers::Find(m_reflectionLayer).value_or(0)));
    camera.SetTarget(
        std::make_shared<RenderTexture>(RenderTexture::Options{.size = IVec2(m_cubemapSize), .depthBits = 24}));

    std::vector<Bitmap> faces;
    for (int face = 0; face < Cubemap::k_faceCount; ++face) {
        // Looks through the middle of the face, with up towards the middle of the edge where the
        // second coordinate is 0.
        eye.GetTransform().SetRotation(
            LookRotation(Cubemap::Direction(face, {0.5f, 0.5f}), Cubemap::Direction(face, {0.5f, 0.0f})));
        camera.Render();
        faces.push_back(RenderSystem::Current().ReadPixels(camera.Target().get()));
    }
    eye.Destroy();
    m_cubemap = std::make_shared<Cubemap>(faces);
    // Sends the new cubemap to the global slot, which would otherwise keep the old one.
    UpdateShaderProperties();
}

void ReflectionCubemap::OnCreate() {
    // An identifier that is already there is kept, so it stays stable. The leading colons are
    // needed because the member hides the type's name.
    if (GUID.empty()) GUID = ::GUID::Generate().ToString();
    UpdateShaderProperties();
}

void ReflectionCubemap::OnDestroy() {
    PropertyBlock& globals = RenderSystem::Current().Globals();
    // Another cubemap may have taken the global slot since, and must not be cleared.
    if (globals.GetTexture(m_globalPropertyIDs.m_cubemapID) == m_cubemap)
        SetNullShaderProperties(globals, m_globalPropertyIDs);
}
