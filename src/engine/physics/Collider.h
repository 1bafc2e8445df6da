#pragma once

#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

class Collider;
class PhysicsBody;

/// Two colliders touched in a step.
struct Contact {
    Handle<Collider> other;
    Vec3 relativeVelocity;   ///< the other's less this one's, before they met
    bool isTrigger = false;  ///< one of them is, so they passed through each other
    bool began = false;      ///< they did not touch in the step before
};

/// The solid shape of an object, which has at most one. Without a PhysicsBody beside it, it is part of the fixed world.
/// Shape and scale are read when it is enabled.
class Collider : public Component {
public:
    /// In the object's own space.
    struct Outline {
        std::vector<Vec3> points;
        bool isConvex = true;  ///< the hull round the points; if not, each three are a triangle
    };

    static void Describe(Fields<Collider>& a_fields);

    /// A trigger reports what overlaps it and stops nothing.
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool a_isTrigger);
    float Friction() const { return m_friction; }
    float Bounciness() const { return m_bounciness; }
    /// Null when it has none.
    PhysicsBody* AttachedBody() const;

    virtual Outline GetOutline() const = 0;
    /// In the object's own space.
    virtual Vec3 Center() const = 0;

    /// Raised after each step, once for each collider that touches this one. The fixed world does not touch itself, and
    /// a kinematic body touches only its triggers.
    Multicast<const Contact&>& Touched() { return m_touched; }

protected:
    void OnEnable() override { Reshape(); }
    void OnDisable() override;

    void Reshape();

private:
    bool m_isTrigger = false;
    float m_friction = 0.8f;    ///< a pair's is the product of the two
    float m_bounciness = 0.5f;  ///< likewise

    Multicast<const Contact&> m_touched;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& a_fields);

    Outline GetOutline() const override;
    Vec3 Center() const override { return m_center; }

private:
    Vec3 m_center;
    Vec3 m_size{1.0f};
};

/// Has the shape of what the MeshRenderers on its object, and on the active ones below it, draw. Only a convex one can
/// be moved by the physics.
class MeshCollider final : public Collider {
public:
    static void Describe(Fields<MeshCollider>& a_fields);

    /// Call when those meshes have changed.
    using Collider::Reshape;

    Outline GetOutline() const override;
    Vec3 Center() const override;

private:
    bool m_convex = false;
};
