/*
 * Mirrors one scene object's body and collider as a Bullet rigid body, and carries poses and
 * velocities between the two. BeforeStep passes on what the scene changed, AfterStep hands back
 * the outcome, and ShowBetweenSteps blends the last two poses for display. Bullet's pose is that
 * of the collider's middle, so each crossing adds or removes m_center. The transform's version,
 * stored after each read or write here, tells the scene's own moves from those made by the
 * physics.
 */
#include "engine/physics/PhysicsActor.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include <LinearMath/btConvexHullComputer.h>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {

/// Metres by which a hull's edges are rounded.
constexpr float k_hullMargin = 0.02f;
/// A kinematic body that moves faster, in metres per second, was put in a new place and did not travel there.
constexpr float k_teleportSpeed = 100.0f;

// Bits for Bullet's filter, which by default pairs two bodies only if each one's mask holds the
// other's group.
enum Group : int { FixedSolid = 1, FixedTrigger = 2, KinematicBody = 4, DynamicBody = 8 };

// Needs at least one point, as it takes the address of the first.
std::unique_ptr<btCollisionShape> MakeHull(const std::vector<Vec3>& a_points) {
    // Shrunk by the margin, which Bullet adds again.
    constexpr float k_mostShrinking = 0.8f;
    btConvexHullComputer hull;
    // Returns how far the hull really shrank. A plate 0.02 thick has its faces 0.01 from the
    // middle, so it shrinks by at most 0.008, and using that as the margin restores its size. A
    // flat outline cannot shrink and gets the full margin.
    const float margin = hull.compute(&a_points.front().x, sizeof(Vec3), static_cast<int>(a_points.size()),
                                      k_hullMargin, k_mostShrinking);
    auto shape = std::make_unique<btConvexHullShape>();
    shape->setMargin(margin > 0.0f ? margin : k_hullMargin);
    // False puts off the bounding box, which is then computed once for all points.
    for (int i = 0; i < hull.vertices.size(); ++i) shape->addPoint(hull.vertices[i], false);
    shape->recalcLocalAabb();
    return shape;
}

}  // namespace

std::unique_ptr<PhysicsActor> PhysicsActor::Create(std::uint64_t a_id, SceneObject& a_object,
                                                   btDynamicsWorld& a_world) {
    auto* body = a_object.GetRunningComponent<PhysicsBody>();
    auto* collider = a_object.GetRunningComponent<Collider>();
    return body || collider ? std::make_unique<PhysicsActor>(a_id, body, collider, a_world) : nullptr;
}

const PhysicsActor& PhysicsActor::Of(const btCollisionObject& a_object) {
    return *static_cast<const PhysicsActor*>(a_object.getUserPointer());
}

PhysicsActor::PhysicsActor(std::uint64_t a_id, PhysicsBody* a_body, Collider* a_collider, btDynamicsWorld& a_world)
    : m_id(a_id),
      m_world(a_world),
      m_object(a_body ? a_body->Object() : a_collider->Object()),
      m_body(a_body),
      m_collider(a_collider) {
    // Without a body the motion stays Fixed. A mass of zero or less becomes kinematic, so
    // ApplyRequests never divides by it. BuildShape needs the motion, BuildRigid the shape and
    // centre, and JoinWorld the rigid body's flags, so the order matters.
    if (a_body) m_motion = a_body->IsKinematic() || a_body->Mass() <= 0.0f ? Motion::Kinematic : Motion::Dynamic;
    BuildShape();
    BuildRigid();
    JoinWorld();
}

PhysicsActor::~PhysicsActor() {
    // Must precede the members' destruction, which then frees the rigid body, its shape and the
    // shape's triangles in that order, each before what it points to.
    m_world.removeRigidBody(m_rigid.get());
}

void PhysicsActor::BuildShape() {
    Collider::Outline outline = m_collider ? m_collider->GetOutline() : Collider::Outline();
    if (outline.points.empty()) {
        // It touches nothing, and turns like a ball a metre across.
        m_collider = nullptr;
        // Clearing the collider gives an empty collision mask in JoinWorld; the sphere is there
        // for the inertia. A mass of 2 gets 0.4 * 2 * 0.25 = 0.2.
        m_shape = std::make_unique<btSphereShape>(0.5f);
        return;
    }

    const Vec3 scale = m_object->GetTransform().WorldScale();
    m_center = m_collider->Center() * scale;
    // Scale is baked into the points, as Bullet's pose has none. A box with y from 0 to 2, centre
    // 1 and scale 2 gets m_center.y = 2 and points from -2 to 2.
    for (Vec3& point : outline.points) point = point * scale - m_center;
    // Bullet's triangle mesh shape cannot be used for a dynamic body; fixed and kinematic ones may
    // keep their triangles.
    if (!outline.isConvex && m_motion == Motion::Dynamic) {
        Log::Warning("PhysicsBody: the collider of {0} is taken to be convex", m_object->FullName());
        outline.isConvex = true;
    }
    if (outline.isConvex) {
        m_shape = MakeHull(outline.points);
        return;
    }

    m_triangles = std::make_unique<btTriangleMesh>();
    const std::vector<Vec3>& corners = outline.points;
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    // One or two corners left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const std::array triangle{ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2])};
        m_triangles->addTriangle(triangle[0], triangle[1], triangle[2]);
        for (const btVector3& corner : triangle) {
            low.setMin(corner);
            high.setMax(corner);
        }
    }
    // The shape would otherwise find its box by walking all its triangles once for each of its six sides.
    if (m_triangles->getNumTriangles() > 0) m_triangles->setPremadeAabb(low, high);
    m_shape = std::make_unique<btBvhTriangleMeshShape>(m_triangles.get(), true);
}

void PhysicsActor::BuildRigid() {
    const bool dynamic = m_motion == Motion::Dynamic;
    // Mass 0 gives Bullet an infinite mass, so no contact can push a fixed or kinematic body.
    btRigidBody::btRigidBodyConstructionInfo info(dynamic ? m_body->Mass() : 0.0f, nullptr, m_shape.get());
    info.m_startWorldTransform = m_poseBeforeStep = PoseInScene();
    // Without this the first BeforeStep would take the starting pose for a move by the scene.
    m_transformVersion = m_object->GetTransform().Version();
    info.m_linearSleepingThreshold = 0.1f;
    info.m_angularSleepingThreshold = 0.3f;
    if (m_collider) {
        info.m_friction = m_collider->Friction();
        info.m_restitution = m_collider->Bounciness();
    }
    if (dynamic) {
        m_shape->calculateLocalInertia(info.m_mass, info.m_localInertia);
        info.m_linearDamping = m_body->m_damping;
        info.m_angularDamping = m_body->m_angularDamping;
    }

    m_rigid = std::make_unique<btRigidBody>(info);
    m_rigid->setUserPointer(this);
    // Otherwise joining the world would set its gravity on the body; ApplyRequests sets it per
    // body instead.
    m_rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
    int flags = m_rigid->getCollisionFlags();
    // Replaces the static flag that mass 0 brought. The trigger flag is added after it, and
    // IsTrigger reads it back.
    if (m_motion == Motion::Kinematic) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    if (m_collider && m_collider->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    m_rigid->setCollisionFlags(flags);
}

void PhysicsActor::JoinWorld() {
    int group = IsTrigger() ? FixedTrigger : FixedSolid;
    if (m_motion != Motion::Fixed) group = m_motion == Motion::Kinematic ? KinematicBody : DynamicBody;
    int meets = KinematicBody | DynamicBody;
    if (m_motion != Motion::Fixed) meets |= FixedTrigger;
    if (m_motion == Motion::Dynamic) meets |= FixedSolid;
    // A mask of 0 leaves a body without a shape to move and fall while touching nothing.
    m_world.addRigidBody(m_rigid.get(), group, m_collider ? meets : 0);
    // Bullet works out a kinematic body's velocity only while it is awake.
    if (m_motion == Motion::Kinematic) m_rigid->forceActivationState(DISABLE_DEACTIVATION);
}

btTransform PhysicsActor::PoseInScene() const {
    const Transform& transform = m_object->GetTransform();
    const Quat rotation = glm::normalize(transform.Rotation());
    // With position (10, 0, 0), m_center (0, 2, 0) and a quarter turn about z, the offset becomes
    // (-2, 0, 0) and Bullet gets (8, 0, 0). Show does the reverse. Bullet's quaternion takes w
    // last, glm's takes it first.
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w},
                       ToBullet(transform.Position() + rotation * m_center));
}

bool PhysicsActor::WasMovedByScene() const {
    return m_object->GetTransform().Version() != m_transformVersion;
}

void PhysicsActor::Show(const btTransform& a_pose) {
    const btQuaternion turn = a_pose.getRotation();
    const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
    Transform& transform = m_object->GetTransform();
    transform.SetRotation(rotation);
    transform.SetPosition(FromBullet(a_pose.getOrigin()) - rotation * m_center);
    m_transformVersion = transform.Version();
}

// Velocities are kept. The interpolation pose moves along so that Bullet sees no travel, the world
// inertia follows the new rotation, and the refreshed box lets the broadphase find the body in its
// new place.
void PhysicsActor::Teleport(const btTransform& a_pose) {
    m_rigid->setWorldTransform(a_pose);
    m_rigid->setInterpolationWorldTransform(a_pose);
    m_rigid->updateInertiaTensor();
    m_rigid->activate();
    m_world.updateSingleAabb(m_rigid.get());
}

void PhysicsActor::BeforeStep() {
    m_velocityIntoStep = {};
    if (WasMovedByScene()) FollowTransform();
    // Read after FollowTransform, so that blending and the tunnelling ray start at the new place
    // after a teleport.
    m_poseBeforeStep = m_rigid->getWorldTransform();
    if (!m_body) return;
    if (m_motion == Motion::Dynamic) ApplyRequests();
    // Cleared for kinematic bodies too, or their impulses would pile up and all act once the body
    // became dynamic.
    m_body->m_impulse = m_body->m_torqueImpulse = {};
}

void PhysicsActor::FollowTransform() {
    const btTransform pose = PoseInScene();
    m_transformVersion = m_object->GetTransform().Version();
    const Vec3 velocity = FromBullet(pose.getOrigin() - m_rigid->getWorldTransform().getOrigin()) / Time::k_fixedDelta;
    // With a step of 0.02 s, say, a move of 1 m is 50 m/s and counts as travel, while 3 m is 150
    // m/s and counts as a jump.
    if (m_motion != Motion::Kinematic || glm::length(velocity) > k_teleportSpeed) return Teleport(pose);
    // Bullet takes a kinematic body's velocity from where the last step left it.
    m_rigid->setWorldTransform(pose);
    m_velocityIntoStep = velocity;
}

void PhysicsActor::ApplyRequests() {
    const btVector3 gravity = ToBullet(m_body->UsesGravity() ? PhysicsWorld::k_gravity : Vec3());
    // An impulse of 6 on a mass of 2 adds 3 m/s.
    const btVector3 velocity = ToBullet(m_body->m_velocity + m_body->m_impulse / m_body->Mass());
    const btVector3 wanted =
        ToBullet(m_body->m_angularVelocity) + m_rigid->getInvInertiaTensorWorld() * ToBullet(m_body->m_torqueImpulse);
    // Limits the length and keeps the axis: 20 rad/s with a limit of 12 becomes 12.
    const btVector3 spin = ToBullet(MoveTowards(Vec3(), FromBullet(wanted), m_body->m_maxAngularSpeed));

    // Compared before the setters overwrite the old values. A sleeping body would ignore new ones,
    // yet waking it every step would never let it rest.
    if (gravity != m_rigid->getGravity() || velocity != m_rigid->getLinearVelocity() ||
        spin != m_rigid->getAngularVelocity()) {
        m_rigid->activate();
    }
    m_rigid->setGravity(gravity);
    m_rigid->setLinearVelocity(velocity);
    m_rigid->setAngularVelocity(spin);
    m_velocityIntoStep = FromBullet(velocity);
}

void PhysicsActor::AfterStep() {
    if (!m_body) return;
    m_moving = m_motion == Motion::Dynamic && m_rigid->isActive();
    // Runs before the velocities and pose are handed over, because it may correct both.
    if (m_moving && m_collider && !IsTrigger()) UndoTunnelling();
    m_body->m_velocity = FromBullet(m_rigid->getLinearVelocity());
    m_body->m_angularVelocity = FromBullet(m_rigid->getAngularVelocity());
    if (m_moving) Show(m_rigid->getWorldTransform());
}

// The ground has no thickness, and a plank that is fast or spinning gets through Bullet's own swept test.
void PhysicsActor::UndoTunnelling() {
    btTransform pose = m_rigid->getWorldTransform();
    btCollisionWorld::ClosestRayResultCallback crossed(m_poseBeforeStep.getOrigin(), pose.getOrigin());
    // A ray without length has no direction to test along.
    if (crossed.m_rayFromWorld == crossed.m_rayToWorld) return;
    crossed.m_collisionFilterGroup = DynamicBody;
    // Only solid parts of the fixed world stop the ray; triggers and other bodies do not.
    crossed.m_collisionFilterMask = FixedSolid;
    m_world.rayTest(crossed.m_rayFromWorld, crossed.m_rayToWorld, crossed);
    if (!crossed.hasHit()) return;

    const btVector3& normal = crossed.m_hitNormalWorld;
    pose.setOrigin(crossed.m_hitPointWorld + normal * k_hullMargin);
    Teleport(pose);
    const btVector3 velocity = m_rigid->getLinearVelocity();
    // Removes only the part heading into the surface: (3, -5, 0) against normal (0, 1, 0) becomes
    // (3, 0, 0), and a velocity leading away is unchanged.
    m_rigid->setLinearVelocity(velocity - normal * std::min(velocity.dot(normal), 0.0f));
    // Contacts found on the far side would pull it through again.
    m_world.getPairCache()->cleanProxyFromPairs(m_rigid->getBroadphaseHandle(), m_world.getDispatcher());
}

void PhysicsActor::ShowBetweenSteps(float a_fraction) {
    // A transform the scene has changed since the last Show is left alone, so that the next
    // BeforeStep can pick the change up.
    if (!m_moving || !m_body || !m_body->IsActiveAndEnabled() || m_body->IsKinematic() || WasMovedByScene()) return;
    const btTransform& after = m_rigid->getWorldTransform();
    const float fraction = Clamp01(a_fraction);
    // Only the scene's transform is blended: from y = 1 to y = 2 a fraction of 0.25 shows 1.25,
    // while Bullet keeps 2.
    Show(btTransform(m_poseBeforeStep.getRotation().slerp(after.getRotation(), fraction),
                     m_poseBeforeStep.getOrigin().lerp(after.getOrigin(), fraction)));
}
