/*
 * Adapts two kinds of tyre smoke to the main camera. Both components take the cosine between a
 * direction of their own and the way to the camera: one uses it to switch emission off, the other
 * to choose a mesh. The second also compares its position between frames to set the simulation
 * speed. Without a camera, emission and mesh stay as they are.
 */
#include "presentation/car/effects/TyreSmoke.h"

#include <optional>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {

/// The cosine between a local direction and the way to the main camera, if there is one.
std::optional<float> FacingOfCamera(const Transform& a_transform, Vec3 a_direction) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return glm::dot(a_transform.TransformDirection(Normalized(a_direction)),
                    Normalized(camera->GetTransform().Position() - a_transform.Position()));
}

}  // namespace

REGISTER_TYPE(TyreSmokeFillerController);
REGISTER_TYPE(TyreSmokeVortexController);

void TyreSmokeFillerController::Describe(Fields<TyreSmokeFillerController>& a_fields) {
    a_fields.Base<Component>().FIELD(disableVector).FIELD(disableThreshold);
}

void TyreSmokeFillerController::OnCreate() {
    m_particles = GetComponent<ParticleSystem>();
    if (!m_particles) SetEnabled(false);
}

void TyreSmokeFillerController::OnLateUpdate() {
    const auto facing = FacingOfCamera(GetTransform(), disableVector);
    // The default of 0.5 stops emission once the camera is within 60 degrees of disableVector.
    if (m_particles && facing && *facing > disableThreshold) m_particles->SetEmissionEnabled(false);
}

void TyreSmokeVortexController::Describe(Fields<TyreSmokeVortexController>& a_fields) {
    a_fields.Base<Component>().FIELD(standardMesh).FIELD(swapMeshA).FIELD(swapMeshB).FIELD(meshSwapVector);
    a_fields.FIELD(meshSwapThresholdA).FIELD(meshSwapThresholdB).FIELD(movingPlaybackSpeed).FIELD(movingThreshold);
}

void TyreSmokeVortexController::OnCreate() {
    m_particles = GetComponent<ParticleSystem>();
    m_renderer = GetComponent<ParticleRenderer>();
    // Either part is enough to go on, so each is tested again before use.
    if (!m_particles && !m_renderer) SetEnabled(false);
}

void TyreSmokeVortexController::OnLateUpdate() {
    const auto facing = FacingOfCamera(GetTransform(), meshSwapVector);
    if (m_renderer && facing) m_renderer->SetMesh(MeshFor(*facing));

    // Must come before the return below, so that the positions stay one frame apart even when the
    // speed is not set.
    posLastFrame = std::exchange(posThisFrame, GetTransform().Position());
    // A playback speed of 0 leaves the simulation speed alone, and a zero delta would divide by
    // zero below.
    if (movingPlaybackSpeed == 0.0f || !m_particles || Time::Delta() == 0.0f) return;
    const Vec3 moved = posThisFrame - posLastFrame;
    const bool isMoving = glm::dot(moved, moved) / Time::Delta() > movingThreshold * movingThreshold;
    m_particles->SetSimulationSpeed(isMoving ? movingPlaybackSpeed : 1.0f);
}

// By default a cosine of 0.7 picks swapMeshA, 0 the standard mesh and -0.9 swapMeshB.
const Asset<Mesh>& TyreSmokeVortexController::MeshFor(float a_facing) const {
    if (a_facing > meshSwapThresholdA) return swapMeshA;
    return a_facing < meshSwapThresholdB ? swapMeshB : standardMesh;
}
