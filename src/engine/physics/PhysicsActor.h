#pragma once

#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Handle.h"
#include "engine/core/math/Math.h"

class Collider;
class PhysicsBody;
class SceneObject;

inline btVector3 ToBullet(Vec3 a_vector) {
    return {a_vector.x, a_vector.y, a_vector.z};
}

inline Vec3 FromBullet(const btVector3& a_vector) {
    return {a_vector.x(), a_vector.y(), a_vector.z()};
}

/// One object's body and collider as Bullet has them. Private to engine/physics.
class PhysicsActor {
public:
    /// Null when the object has neither an enabled body nor an enabled collider.
    static std::unique_ptr<PhysicsActor> Create(std::uint64_t a_id, SceneObject& a_object, btDynamicsWorld& a_world);
    static const PhysicsActor& Of(const btCollisionObject& a_object);

    PhysicsActor(std::uint64_t a_id, PhysicsBody* a_body, Collider* a_collider, btDynamicsWorld& a_world);
    ~PhysicsActor();
    PhysicsActor(const PhysicsActor&) = delete;
    PhysicsActor& operator=(const PhysicsActor&) = delete;

    std::uint64_t Id() const { return m_id; }
    /// Null once it is gone.
    SceneObject* Object() const { return m_object.Get(); }
    Collider* GetCollider() const { return m_collider.Get(); }
    bool IsTrigger() const { return !m_rigid->hasContactResponse(); }
    Vec3 VelocityIntoStep() const { return m_velocityIntoStep; }

    /// Takes over what the scene has changed.
    void BeforeStep();
    /// Hands the result to the scene.
    void AfterStep();
    /// 0 is the pose before the last step, and 1 the one after it.
    void ShowBetweenSteps(float a_fraction);

private:
    enum class Motion { Fixed, Kinematic, Dynamic };

    void BuildShape();
    void BuildRigid();
    void JoinWorld();

    btTransform PoseInScene() const;
    bool WasMovedByScene() const;
    void Show(const btTransform& a_pose);
    void Teleport(const btTransform& a_pose);
    void FollowTransform();
    void ApplyRequests();
    void UndoTunnelling();

    std::uint64_t m_id;
    btDynamicsWorld& m_world;
    Handle<SceneObject> m_object;
    Handle<PhysicsBody> m_body;
    Handle<Collider> m_collider;
    Motion m_motion = Motion::Fixed;
    Vec3 m_center;  ///< of mass, from the object along its axes; Bullet's poses are of this point

    std::unique_ptr<btTriangleMesh> m_triangles;
    std::unique_ptr<btCollisionShape> m_shape;
    std::unique_ptr<btRigidBody> m_rigid;

    std::uint32_t m_transformVersion = 0;  ///< as last read or written here
    btTransform m_poseBeforeStep;
    Vec3 m_velocityIntoStep;
    bool m_moving = false;
};
