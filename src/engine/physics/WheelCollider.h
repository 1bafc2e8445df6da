#pragma once

#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

class PhysicsBody;
struct RaycastHit;

/// A braked wheel on a spring, which holds up the PhysicsBody above it. Its object is the top of the wheel's travel,
/// and the wheel hangs down that object's y axis.
class WheelCollider final : public Component {
public:
    static void Describe(Fields<WheelCollider>& a_fields);

    void SetSuspensionDistance(float a_metres) { m_suspensionDistance = a_metres; }

    /// Of the wheel's hub, in the world.
    Vec3 WheelPosition() const;
    Quat WheelRotation() const;

private:
    void OnFixedUpdate() override;

    void Carry(PhysicsBody& a_body, const RaycastHit& a_ground) const;

    float m_radius = 0.2f;
    float m_suspensionDistance = 0.2f;
    float m_sprungShare = 0.25f;  ///< of the body's mass
    float m_frequency = 2.0f;     ///< hertz, of the bounce
    float m_dampingRatio = 0.4f;  ///< 1 settles without a bounce

    float m_extension = 0.0f;
    bool m_grounded = false;
};
