/*
 * Holds a body's settings and the velocities and impulses that PhysicsActor exchanges with Bullet
 * around each step. Setters and impulses only change fields; enabling, disabling or switching
 * kinematic invalidates the object in PhysicsWorld.
 */
#include "engine/physics/PhysicsBody.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

REGISTER_TYPE(PhysicsBody);

void PhysicsBody::Describe(Fields<PhysicsBody>& a_fields) {
    a_fields.Base<Component>().FIELD(m_mass).FIELD(m_kinematic).FIELD(m_useGravity);
    a_fields.FIELD(m_damping).FIELD(m_angularDamping).FIELD(m_maxAngularSpeed);
}

void PhysicsBody::OnEnable() {
    PhysicsWorld::Current().Invalidate(Object());
}

void PhysicsBody::OnDisable() {
    // A body enabled again starts at rest, without leftover impulses.
    m_velocity = m_angularVelocity = m_impulse = m_torqueImpulse = {};
    PhysicsWorld::Current().Invalidate(Object());
}

void PhysicsBody::SetKinematic(bool a_kinematic) {
    if (std::exchange(m_kinematic, a_kinematic) == a_kinematic) return;
    if (IsActiveAndEnabled()) PhysicsWorld::Current().Invalidate(Object());
}

Vec3 PhysicsBody::VelocityAt(Vec3 a_point) const {
    // A spin of (0, 0, 2) at a point 3 along x from the centre adds (0, 6, 0).
    return m_velocity + glm::cross(m_angularVelocity, a_point - CenterOfMass());
}

Vec3 PhysicsBody::CenterOfMass() const {
    const auto* collider = GetComponent<Collider>();
    return GetTransform().TransformPoint(collider && collider->IsEnabled() ? collider->Center() : Vec3());
}

void PhysicsBody::AddImpulseAt(Vec3 a_impulse, Vec3 a_point) {
    AddImpulse(a_impulse);
    // Through the centre itself the arm is zero and no spin results.
    AddTorqueImpulse(glm::cross(a_point - CenterOfMass(), a_impulse));
}
