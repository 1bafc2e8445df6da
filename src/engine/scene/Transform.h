#pragma once

#include <cstdint>

#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

/// Where an object is, relative to its parent ("local") and in the world. Every object has one.
class Transform final : public Component {
public:
    static void Describe(Fields<Transform>& a_fields);

    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 a_position);
    void SetLocalRotation(Quat a_rotation);
    void SetLocalScale(Vec3 a_scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    /// The product of the scales down to here; exact unless a rotated child lies under an uneven scale.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 a_position);
    void SetRotation(Quat a_rotation);

    Vec3 Right() const { return Rotation() * k_right; }
    Vec3 Up() const { return Rotation() * k_up; }
    Vec3 Forward() const { return Rotation() * k_forward; }
    void LookAt(Vec3 a_target, Vec3 a_up = k_up) { SetRotation(LookRotation(a_target - Position(), a_up)); }

    const Mat4& LocalToWorld() const;
    /// All zeros under a scale of zero.
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 a_local) const { return LocalToWorld() * Vec4(a_local, 1.0f); }
    Vec3 InverseTransformPoint(Vec3 a_world) const { return WorldToLocal() * Vec4(a_world, 1.0f); }
    Vec3 TransformDirection(Vec3 a_local) const { return Rotation() * a_local; }
    Vec3 InverseTransformDirection(Vec3 a_world) const { return glm::conjugate(Rotation()) * a_world; }

    /// Differs from its last reading whenever this or a transform above it has changed since.
    std::uint32_t Version() const;

    void OnFieldsChanged() override { Invalidate(); }

private:
    friend class SceneObject;

    const Transform* ParentTransform() const;
    void Invalidate();
    void Refresh() const;

    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale{1.0f};

    mutable Mat4 m_localToWorld;
    mutable Quat m_rotation;
    mutable std::uint32_t m_version = 0;
    mutable bool m_stale = true;  ///< when set, it is set on everything below too
};
