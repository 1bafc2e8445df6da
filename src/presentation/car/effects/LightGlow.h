#pragma once

#include "engine/render/renderers/MeshRenderer.h"
#include "race/host/CarEffects.h"

/// The halo of a lamp: a quad that faces each camera, and dwindles as the lamp turns away from it.
class LightGlow final : public Component, public IBrakeLight {
public:
    static void Describe(Fields<LightGlow>& a_fields);

    void Enable(bool a_lit) override;
    void DoUpdate(Camera& a_camera);

    float Size = 1.0f;  ///< the scale at full strength

private:
    void OnCreate() override;
    float StrengthTowards(Vec3 a_direction);

    bool m_scaleSizeWithAngle = false;
    bool m_scaleOpacityWithAngle = false;
    bool m_dontLookAtCamera = false;
    float m_angleLimit = 90.0f;       ///< degrees; a larger one falls off more slowly
    float m_forwardRotationX = 0.0f;  ///< degrees
    float m_forwardRotationY = 0.0f;
    Vec3 m_forward;  ///< the beam in the parent's space; when zero, it follows from the two angles
    Asset<Material> m_glowMaterial;

    Handle<MeshRenderer> m_meshRenderer;
};
