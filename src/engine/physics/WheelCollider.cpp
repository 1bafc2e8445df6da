/*
 * Holds a body up on a damped spring: each fixed step a ray down the wheel's axis looks for
 * ground, its length sets how far the wheel hangs, and the body is pushed where the ray struck.
 * The hub position is read from that same extension.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

REGISTER_TYPE(WheelCollider);

void WheelCollider::Describe(Fields<WheelCollider>& a_fields) {
    a_fields.Base<Component>().FIELD(m_radius).FIELD(m_suspensionDistance).FIELD(m_sprungShare);
    a_fields.FIELD(m_frequency).FIELD(m_dampingRatio);
}

Vec3 WheelCollider::WheelPosition() const {
    return GetTransform().Position() - GetTransform().Up() * m_extension;
}

Quat WheelCollider::WheelRotation() const {
    return GetTransform().Rotation();
}

void WheelCollider::OnFixedUpdate() {
    auto* body = GetComponentInParent<PhysicsBody>();
    const Ray down{GetTransform().Position(), -GetTransform().Up()};
    const auto ground =
        PhysicsWorld::Current().Raycast(down, m_suspensionDistance + m_radius, LayerMask::Everything(), body);
    m_grounded = ground.has_value();
    // With radius and travel both 0.2, ground at 0.3 leaves the wheel hanging 0.1.
    m_extension = ground ? ground->distance - m_radius : m_suspensionDistance;
    if (ground && body) Carry(*body, *ground);
}

void WheelCollider::Carry(PhysicsBody& a_body, const RaycastHit& a_ground) const {
    constexpr float k_slipStoppedPerStep = 0.3f;
    const float mass = a_body.Mass() * m_sprungShare;
    const float rate = 2.0f * k_pi * m_frequency;
    const Vec3 velocity = a_body.VelocityAt(a_ground.point);
    const float rising = glm::dot(velocity, a_ground.normal);

    // An acceleration, as mass comes in last: at 2 hertz, 0.1 m of compression gives about 15.8
    // m/s².
    const float lift = rate * rate * (m_suspensionDistance - m_extension) - 2.0f * m_dampingRatio * rate * rising;
    const float support = std::max(lift, 0.0f) * Time::k_fixedDelta;
    // Takes off 0.3 of the slip along the ground per step, capped by the support, so an unloaded
    // wheel has no grip.
    const Vec3 grip = MoveTowards(Vec3(), (a_ground.normal * rising - velocity) * k_slipStoppedPerStep, support);
    a_body.AddImpulseAt((a_ground.normal * support + grip) * mass, a_ground.point);
}
