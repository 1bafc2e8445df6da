#pragma once

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

/// Remembers, from one fixed step to the next, what has touched the collider on its object from one layer.
class CollisionDetector final : public Component {
public:
    static constexpr int k_executionOrder = 10;

    static void Describe(Fields<CollisionDetector>& a_fields);

    bool ContactCollider() const { return m_contactCollider; }
    void SetContactCollider(bool a_touched) { m_contactCollider = a_touched; }
    bool ContactTrigger() const { return m_contactTrigger; }
    void SetContactTrigger(bool a_touched) { m_contactTrigger = a_touched; }
    /// The last solid contact.
    const Contact& Collision() const { return m_collision; }
    void SetCollision(Contact a_collision) { m_collision = std::move(a_collision); }
    /// What last overlapped it as, or with, a trigger.
    Collider* GetCollider() const { return m_collider.Get(); }
    void SetCollider(Collider* a_collider) { m_collider = a_collider; }
    int ValidLayer() const { return m_validLayer; }
    void SetValidLayer(int a_layer) { m_validLayer = a_layer; }

    bool IsValidCollisionLayer(int a_layer) const { return a_layer == m_validLayer; }
    /// Of GetCollider()'s body; zero without one.
    Vec3 GetColliderVelocity() const;
    void Reset();

    /// Its readers come earlier.
    int ExecutionOrder() const override { return k_executionOrder; }

private:
    void OnCreate() override;
    void OnFixedUpdate() override { Reset(); }
    void OnDisable() override { Reset(); }

    void OnTouched(const Contact& a_contact);

    int m_validLayer = 18;  ///< "Car"

    bool m_contactCollider = false;
    bool m_contactTrigger = false;
    Contact m_collision;
    Handle<Collider> m_collider;
};
