/*
 * Answers which cubemaps affect a position and how to mix them. Load fills the list of candidates;
 * each query then filters it by bounds, sorts by influence weight and stores one result that is
 * shared by all callers. Blending depends on the switch in ShaderLods. Free drops both the list
 * and the result.
 */
#include "presentation/rendering/reflections/ReflectionCubemapsManager.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "presentation/rendering/ShaderLods.h"

namespace {

/// From two influence weights above 0, the share of each cubemap.
std::array<float, 2> BlendWeights(Vec2 a_influence) {
    // Influences 0.25 and 0.75 give nearness 0.75 and 0.25. The products are 0.75 * 0.75 = 0.5625
    // and 0.25 * 0.25 = 0.0625, which scale to shares of 0.9 and 0.1.
    const Vec2 nearness = 1.0f - a_influence;
    const float rest = nearness.x + nearness.y;
    // On the outer face of both boxes nearness is 0, and the division below would fail.
    if (rest <= 0.0f) return {0.5f, 0.5f};
    Vec2 weights = (1.0f - a_influence / (a_influence.x + a_influence.y)) * (nearness / rest);
    if (const float sum = weights.x + weights.y; !Approximately(sum, 0.0f)) weights /= sum;
    return {weights.x, weights.y};
}

}  // namespace

void ReflectionCubemapsManager::ActiveCubemaps::SetShaderKeywords(Material& a_material, bool a_blendEnabled) {
    a_material.SetKeyword(ReflectionCubemapKeywords[0], !a_blendEnabled);
    a_material.SetKeyword(ReflectionCubemapKeywords[1], a_blendEnabled);
}

void ReflectionCubemapsManager::Load() {
    const auto found = Scenes::Current().FindComponents<ReflectionCubemap>();
    Get().m_allCubemaps.assign(found.begin(), found.end());
    Get().m_overlappingCubemaps.reserve(found.size());
}

void ReflectionCubemapsManager::Free() {
    Get() = {};
}

const ReflectionCubemapsManager::ActiveCubemaps& ReflectionCubemapsManager::GetActiveReflections(Vec3 a_position) {
    ReflectionCubemapsManager& self = Get();
    // Empty handles go first, so that a list with nothing else in it counts as empty.
    std::erase(self.m_allCubemaps, Handle<ReflectionCubemap>());
    if (self.m_allCubemaps.empty()) {
        self.m_activeCubemaps = {};
    } else {
        GetCubemaps(a_position);
    }
    return self.m_activeCubemaps;
}

void ReflectionCubemapsManager::GetCubemaps(Vec3 a_position) {
    ReflectionCubemapsManager& self = Get();
    self.FindOverlapping(a_position);
    const auto& found = self.m_overlappingCubemaps;
    if (found.empty()) {
        Log::Info("No influencing cubemaps for car position: ({0:F4}, {1:F4}, {2:F4})", a_position.x, a_position.y,
                  a_position.z);
        self.m_activeCubemaps = {};
    } else if (found.size() == 1 || !ShaderLods::ReflectionCubemapBlending() || found[0]->InfluenceWeight() <= 0.0f) {
        // The list is sorted, so a first weight of 0 or less means the point is within that
        // cubemap's full-influence box, which then takes everything. Past this branch both weights
        // are above 0, as BlendWeights requires.
        self.m_activeCubemaps = {1, {1.0f, 0.0f}, {found[0], nullptr}};
    } else {
        self.m_activeCubemaps = {
            2, BlendWeights({found[0]->InfluenceWeight(), found[1]->InfluenceWeight()}), {found[0], found[1]}};
    }
}

ReflectionCubemapsManager& ReflectionCubemapsManager::Get() {
    return World::Service<ReflectionCubemapsManager>();
}

void ReflectionCubemapsManager::FindOverlapping(Vec3 a_position) {
    m_overlappingCubemaps.clear();
    for (const Handle<ReflectionCubemap>& cubemap : m_allCubemaps) {
        // The handle is tested again because GetCubemaps can be called directly, without the
        // clearing in GetActiveReflections.
        if (!cubemap || !cubemap->Object().IsActiveInHierarchy() || !cubemap->Influences(a_position)) continue;
        cubemap->CalcInfluenceWeight(a_position);
        m_overlappingCubemaps.push_back(cubemap.Get());
    }
    // Ascending order puts the strongest claim first; the weights must be computed for this
    // position beforehand.
    std::ranges::sort(m_overlappingCubemaps, {}, &ReflectionCubemap::InfluenceWeight);
}
