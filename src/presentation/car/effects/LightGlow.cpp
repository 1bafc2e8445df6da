/*
 * Adjusts a lamp's glow just before it is rendered, separately for each camera, through a callback
 * on the mesh renderer. The quad is turned to the camera, and the angle between beam and camera
 * then sets its size, its opacity or both. Without a renderer no callback is added.
 */
#include "presentation/car/effects/LightGlow.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

REGISTER_TYPE(LightGlow);

void LightGlow::Describe(Fields<LightGlow>& a_fields) {
    a_fields.Base<Component>().FIELD(Size).FIELD(m_scaleSizeWithAngle).FIELD(m_scaleOpacityWithAngle);
    a_fields.FIELD(m_dontLookAtCamera).FIELD(m_angleLimit).FIELD(m_forwardRotationX).FIELD(m_forwardRotationY);
    a_fields.FIELD(m_forward).FIELD(m_glowMaterial);
}

void LightGlow::Enable(bool a_lit) {
    if (m_meshRenderer) m_meshRenderer->SetEnabled(a_lit);
}

void LightGlow::DoUpdate(Camera& a_camera) {
    Transform& glow = GetTransform();
    const Vec3 eye = a_camera.GetTransform().Position();
    if (!m_dontLookAtCamera) glow.LookAt(eye);

    const float strength = StrengthTowards(Normalized(eye - glow.Position()));
    if (m_scaleSizeWithAngle) glow.SetLocalScale(Vec3(Size * strength));
    if (!m_scaleOpacityWithAngle) return;
    if (!m_glowMaterial && m_meshRenderer) m_glowMaterial = m_meshRenderer->SharedMaterial();
    if (m_glowMaterial) m_glowMaterial->SetFloat("_Opacity", strength);
}

void LightGlow::OnCreate() {
    m_meshRenderer = GetComponent<MeshRenderer>();
    if (!m_meshRenderer) return;
    m_meshRenderer->WillRender().Add(this, [this](Camera& a_camera) {
        if (IsEnabled()) DoUpdate(a_camera);
    });
}

// With a limit of 90, a camera 60 degrees off the beam gives 1 - 0.5 cubed = 0.875; a limit of 45
// doubles the falloff and gives 0. A limit of 0 returns before the division.
float LightGlow::StrengthTowards(Vec3 a_direction) {
    if (m_forward == Vec3()) m_forward = FromEuler({m_forwardRotationX, m_forwardRotationY, 0.0f}) * k_forward;
    if (m_angleLimit == 0.0f) return 0.0f;
    const SceneObject* parent = Object().Parent();
    // The beam goes through the parent because the quad itself may have just been turned to the
    // camera.
    const Vec3 beam = parent ? parent->GetTransform().TransformDirection(m_forward) : m_forward;
    const float away = (1.0f - glm::dot(beam, a_direction)) * (90.0f / m_angleLimit);
    return std::max(1.0f - away * away * away, 0.0f);
}
