/*
 * Bakes a posed figure into a plain mesh when the component is created, then subscribes to one
 * shared event through which EnableAll shows or hides each baked figure.
 */
#include "presentation/car/parts/DriverController.h"

#include "engine/animation/animator/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

constexpr const char* k_bakedName = "Baked";

struct AllDrivers {
    Multicast<bool> onEnable;
};

}  // namespace

REGISTER_TYPE(DriverController);

void DriverController::Describe(Fields<DriverController>& a_fields) {
    a_fields.Base<Component>().FIELD(m_staticPose);
}

void DriverController::Enable(bool a_enable) {
    Object().SetActive(a_enable);
}

// Acts on the baked mesh alone, so a driver that was not baked ignores EnableAll.
void DriverController::EnableRenderer(bool a_enable) {
    if (m_meshRenderer) m_meshRenderer->SetEnabled(a_enable);
}

Multicast<bool>& DriverController::OnEnableAll() {
    return World::Service<AllDrivers>().onEnable;
}

void DriverController::OnCreate() {
    // Stopped before the bake, so that it does not alter the pose.
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
    if (m_staticPose) m_skinnedMeshRenderer = GetComponentInChildren<SkinnedMeshRenderer>(true);
    if (m_skinnedMeshRenderer) Bake();
    OnEnableAll().Add(this, &DriverController::EnableRenderer);
}

void DriverController::OnDestroy() {
    // The event is shared and would otherwise keep calling a driver that is gone.
    OnEnableAll().Remove(this, &DriverController::EnableRenderer);
}

void DriverController::Bake() {
    SceneObject& figure = m_skinnedMeshRenderer->Object();
    // A child left by an earlier bake is used again, so a second one is not added.
    SceneObject* baked = figure.FindChild(k_bakedName);
    if (!baked) baked = &SceneObject::Create(k_bakedName, &figure);

    const auto materials = m_skinnedMeshRenderer->SharedMaterials();
    m_meshRenderer = baked->GetOrAddComponent<MeshRenderer>();
    m_meshRenderer->SetSharedMaterials({materials.begin(), materials.end()});
    m_meshRenderer->SetReceivesShadows(m_skinnedMeshRenderer->ReceivesShadows());
    m_meshRenderer->SetMesh(m_skinnedMeshRenderer->BakeMesh());
    // Otherwise the figure would be drawn twice.
    m_skinnedMeshRenderer->SetEnabled(false);
}
