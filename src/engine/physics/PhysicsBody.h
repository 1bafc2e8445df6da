#pragma once

#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

/// Lets the physics move its object, which has the shape of the Collider beside it. A kinematic body is moved through
/// its transform instead: it pushes the others and nothing pushes it. Moving any other body's transform teleports it.
class PhysicsBody final : public Component {
public:
    static void Describe(Fields<PhysicsBody>& a_fields);

    float Mass() const { return m_mass; }
    bool IsKinematic() const { return m_kinematic; }
    void SetKinematic(bool a_kinematic);
    bool UsesGravity() const { return m_useGravity; }
    void SetUseGravity(bool a_use) { m_useGravity = a_use; }

    /// A kinematic body's is that of its move in the last step.
    Vec3 Velocity() const { return m_velocity; }
    void SetVelocity(Vec3 a_velocity) { m_velocity = a_velocity; }
    /// Radians per second.
    Vec3 AngularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(Vec3 a_velocity) { m_angularVelocity = a_velocity; }
    Vec3 VelocityAt(Vec3 a_point) const;
    /// The middle of the collider, in the world.
    Vec3 CenterOfMass() const;

    // In the world's space. They take effect in the next step, and not on a kinematic body.
    void AddImpulse(Vec3 a_impulse) { m_impulse += a_impulse; }
    void AddImpulseAt(Vec3 a_impulse, Vec3 a_point);
    void AddTorqueImpulse(Vec3 a_impulse) { m_torqueImpulse += a_impulse; }

private:
    friend class PhysicsActor;

    void OnEnable() override;
    void OnDisable() override;

    float m_mass = 1.0f;  ///< kilograms
    bool m_kinematic = false;
    bool m_useGravity = true;
    float m_damping = 0.0f;  ///< share of the velocity lost per second
    float m_angularDamping = 0.05f;
    float m_maxAngularSpeed = 12.0f;  ///< radians per second

    Vec3 m_velocity;
    Vec3 m_angularVelocity;
    Vec3 m_impulse;
    Vec3 m_torqueImpulse;
};
