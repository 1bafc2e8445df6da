/*
 * Listens to the collider beside it and stores the latest solid and trigger contacts until Reset
 * wipes them, so that others can poll instead of subscribing.
 */
#include "presentation/props/CollisionDetector.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"

REGISTER_TYPE(CollisionDetector);

void CollisionDetector::Describe(Fields<CollisionDetector>& a_fields) {
    a_fields.Base<Component>().FIELD(m_validLayer);
}

void CollisionDetector::OnCreate() {
    if (auto* collider = GetComponent<Collider>()) collider->Touched().Add(this, &CollisionDetector::OnTouched);
}

// A later touch of the same kind replaces an earlier one.
void CollisionDetector::OnTouched(const Contact& a_contact) {
    if (!IsEnabled() || !IsValidCollisionLayer(a_contact.other->Object().Layer())) return;
    if (a_contact.isTrigger) {
        m_contactTrigger = true;
        m_collider = a_contact.other;
    } else {
        m_contactCollider = true;
        m_collision = a_contact;
    }
}

Vec3 CollisionDetector::GetColliderVelocity() const {
    // The collider may be unset or have no body; both count as standing still.
    const PhysicsBody* body = m_collider ? m_collider->AttachedBody() : nullptr;
    return body ? body->Velocity() : Vec3();
}

void CollisionDetector::Reset() {
    m_contactCollider = m_contactTrigger = false;
    m_collision = {};
    m_collider = nullptr;
}
