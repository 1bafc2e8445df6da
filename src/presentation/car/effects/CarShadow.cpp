/*
 * Keeps a shadow quad on the ground below a body. The start records the quad's local position and
 * its opacity; each late update then casts a ray down from the body, lays the quad along the
 * surface and eases the opacity. After a miss the last normal is kept and the quad fades out.
 */
#include "presentation/car/effects/CarShadow.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {

constexpr float k_rayOffsetAlong = 2.5f;
constexpr float k_rayLength = 20.0f;

}  // namespace

REGISTER_TYPE(CarShadow);

void CarShadow::Describe(Fields<CarShadow>& a_fields) {
    a_fields.Base<Component>().FIELD(RigidBody).FIELD(MinOpacityDistance).FIELD(MaxOpacityDistance);
}

void CarShadow::SetOrientation(Orientation a_orientation) {
    m_orientation = a_orientation;
    SetRayPosition(a_orientation);
}

void CarShadow::SetRayPosition(Orientation a_orientation) {
    RayPosition = StartPosition + Vec3(0.0f, k_rayOffsetUp, GetRayOrientationOffset(a_orientation));
}

float CarShadow::GetRayOrientationOffset(Orientation a_orientation) {
    if (a_orientation == Orientation::Back) return -k_rayOffsetAlong;
    return a_orientation == Orientation::Forward ? k_rayOffsetAlong : 0.0f;
}

void CarShadow::OnStart() {
    StartPosition = GetTransform().LocalPosition();
    Reset();
    if (auto* renderer = GetComponent<MeshRenderer>()) m_material = renderer->OwnMaterial();
    if (m_material) m_opacity = m_opacityOriginal = m_material->GetFloat("_Opacity");
    OnLateUpdate();
}

void CarShadow::OnLateUpdate() {
    if (!RigidBody) return;
    const Ray down{RigidBody->TransformPoint(RayPosition), -RigidBody->Up()};
    const auto hit = PhysicsWorld::Current().Raycast(down, k_rayLength, RaycastLayerMask);
    if (hit) {
        HitPoint = hit->point;
        Normal = hit->normal;
        // The ray starts 1 above the quad's origin, so a hit at 1.2 means a height of 0.2.
        DistToFloor = hit->distance - k_rayOffsetUp;
    }

    const Vec3 ahead = Normalized(glm::cross(RigidBody->Right(), Normal));
    GetTransform().SetRotation(LookRotation(-Normal, ahead));
    // Takes back the ray's shift: Back probes 2.5 behind, and the quad is put 2.5 ahead of the
    // hit.
    if (hit)
        GetTransform().SetPosition(HitPoint + Normal * k_heightOffset - ahead * GetRayOrientationOffset(m_orientation));

    m_opacity = Lerp(m_opacity, hit ? OpacityAtHeight() : 0.0f, Time::Delta() * k_fadeSpeed);
    if (m_material) m_material->SetFloat("_Opacity", m_opacity);
}

// With the default distances, a height of 0.2 is a third of the way from 0.15 to 0.3 and leaves
// two thirds of the original opacity. The first line handles equal distances, which leave no range
// to interpolate over.
float CarShadow::OpacityAtHeight() const {
    if (DistToFloor >= MinOpacityDistance && MinOpacityDistance == MaxOpacityDistance) return 0.0f;
    return Lerp(m_opacityOriginal, 0.0f, InverseLerp(MaxOpacityDistance, MinOpacityDistance, DistToFloor));
}
