/*
 * Stores local values and works out world ones on demand. A change only marks this transform and
 * those below it as stale; the next read of a world matrix, rotation or version calls Refresh,
 * which brings the parents up to date first. WorldScale is not cached and walks up the parents on
 * each call.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

void Transform::Describe(Fields<Transform>& a_fields) {
    a_fields.Base<Component>().FIELD(m_localPosition).FIELD(m_localRotation).FIELD(m_localScale);
    a_fields.AfterRead(&Transform::Invalidate);
}

void Transform::SetLocalPosition(Vec3 a_position) {
    // Setting an equal value keeps the cache and the version as they are.
    if (std::exchange(m_localPosition, a_position) != a_position) Invalidate();
}

void Transform::SetLocalRotation(Quat a_rotation) {
    if (std::exchange(m_localRotation, a_rotation) != a_rotation) Invalidate();
}

void Transform::SetLocalScale(Vec3 a_scale) {
    if (std::exchange(m_localScale, a_scale) != a_scale) Invalidate();
}

Quat Transform::Rotation() const {
    Refresh();
    return m_rotation;
}

Vec3 Transform::WorldScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->WorldScale() * m_localScale : m_localScale;
}

void Transform::SetPosition(Vec3 a_position) {
    const Transform* parent = ParentTransform();
    // Under a parent with zero scale the inverse is all zeros, so the local position becomes zero.
    SetLocalPosition(parent ? parent->InverseTransformPoint(a_position) : a_position);
}

void Transform::SetRotation(Quat a_rotation) {
    const Transform* parent = ParentTransform();
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * a_rotation) : a_rotation);
}

const Mat4& Transform::LocalToWorld() const {
    Refresh();
    return m_localToWorld;
}

Mat4 Transform::WorldToLocal() const {
    // Not normal covers zero, subnormal, infinite and NaN determinants, for which no usable
    // inverse exists.
    return std::isnormal(glm::determinant(LocalToWorld())) ? glm::inverse(LocalToWorld()) : Mat4(0.0f);
}

std::uint32_t Transform::Version() const {
    Refresh();
    return m_version;
}

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = Object().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    // Stopping here relies on everything below a stale transform being stale too. Refresh keeps
    // that true by refreshing the parents along with the child.
    if (std::exchange(m_stale, true)) return;
    for (const auto& child : Object().Children()) child->GetTransform().Invalidate();
}

void Transform::Refresh() const {
    if (!std::exchange(m_stale, false)) return;
    m_localToWorld = ComposeMatrix(m_localPosition, m_localRotation, m_localScale);
    m_rotation = m_localRotation;
    if (const Transform* parent = ParentTransform()) {
        // The local matrix applies first: a child at x = 1 under an unrotated parent at x = 10
        // with scale 2 ends at x = 12.
        m_localToWorld = parent->LocalToWorld() * m_localToWorld;
        m_rotation = parent->Rotation() * m_rotation;
    }
    ++m_version;
}
