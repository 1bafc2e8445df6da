#pragma once

#include "engine/render/particles/ParticleRenderer.h"

/// Stops the smoke that fills a wheel arch once the camera looks at it from the wrong side.
class TyreSmokeFillerController final : public Component {
public:
    static void Describe(Fields<TyreSmokeFillerController>& a_fields);

    Vec3 disableVector = k_forward;
    float disableThreshold = 0.5f;  ///< a cosine

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Handle<ParticleSystem> m_particles;
};

/// Gives the smoke that whirls round a wheel the mesh that suits the view, and spins it faster while the car moves.
class TyreSmokeVortexController final : public Component {
public:
    static void Describe(Fields<TyreSmokeVortexController>& a_fields);

    Asset<Mesh> standardMesh;
    Asset<Mesh> swapMeshA;
    Asset<Mesh> swapMeshB;
    Vec3 meshSwapVector = k_forward;
    float meshSwapThresholdA = 0.5f;  ///< cosines
    float meshSwapThresholdB = -0.8f;
    float movingPlaybackSpeed = 2.0f;
    float movingThreshold = 0.1f;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    const Asset<Mesh>& MeshFor(float a_facing) const;

    Handle<ParticleSystem> m_particles;
    Handle<ParticleRenderer> m_renderer;
    Vec3 posLastFrame;
    Vec3 posThisFrame;
};
