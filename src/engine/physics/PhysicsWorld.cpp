#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsActor.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace {

class NearestSolid final : public btCollisionWorld::ClosestRayResultCallback {
public:
    NearestSolid(Vec3 a_from, Vec3 a_to, LayerMask a_layers, const PhysicsBody* a_ignored)
        : ClosestRayResultCallback(ToBullet(a_from), ToBullet(a_to)), m_layers(a_layers), m_ignored(a_ignored) {
        // Bullet's default cast stops up to a centimetre short of a convex shape, which lifts what stands on it.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* a_proxy) const override {
        const Collider* collider =
            PhysicsActor::Of(*static_cast<btCollisionObject*>(a_proxy->m_clientObject)).GetCollider();
        return collider && !collider->IsTrigger() && m_layers.Contains(collider->Object().Layer()) &&
               (!m_ignored || collider->AttachedBody() != m_ignored);
    }

private:
    LayerMask m_layers;
    const PhysicsBody* m_ignored;
};

/// A manifold also keeps points that are only near.
bool IsTouching(const btPersistentManifold& a_manifold) {
    constexpr float k_contactGap = 0.005f;
    for (int i = 0; i < a_manifold.getNumContacts(); ++i) {
        if (a_manifold.getContactPoint(i).getDistance() < k_contactGap) return true;
    }
    return false;
}

void Tell(const Handle<Collider>& a_collider, const Contact& a_contact) {
    if (a_collider && a_contact.other) Log::Guard([&] { a_collider->Touched()(a_contact); });
}

}  // namespace

struct PhysicsWorld::Bullet {
    /// The stock pools take megabytes, for thousands of pairs.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : m_bullet(std::make_unique<Bullet>()) {
    m_bullet->world.setForceUpdateAllAabbs(false);
    // What a scene brings is built as it comes in, while its meshes still hold their corners: by the frame's end they
    // may have gone to the driver, and a mesh that can read its file again then lets go of its own copy.
    Scenes::Current().OnSceneLoaded.Add(this, [this](Scene&) { RebuildInvalid(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Invalidate(SceneObject& a_object) {
    if (std::ranges::find(m_invalid, &a_object, &Handle<SceneObject>::Get) == m_invalid.end()) {
        m_invalid.emplace_back(a_object);
    }
}

void PhysicsWorld::RebuildInvalid() {
    if (m_invalid.empty()) return;
    std::erase_if(m_actors, [](const auto& a_actor) { return !a_actor->Object(); });
    for (const Handle<SceneObject>& object : std::exchange(m_invalid, {})) {
        if (!object) continue;
        // Under its old number, so that what it touches does not begin to touch it again.
        std::uint64_t id = m_nextActorId++;
        if (const auto old = std::ranges::find(m_actors, object.Get(), &PhysicsActor::Object); old != m_actors.end()) {
            id = (*old)->Id();
            m_actors.erase(old);
        }
        if (auto actor = PhysicsActor::Create(id, *object, m_bullet->world)) m_actors.push_back(std::move(actor));
    }
}

void PhysicsWorld::OnPhase(FramePhase a_phase) {
    if (a_phase == FramePhase::Physics) return Step();
    if (a_phase != FramePhase::Input && a_phase != FramePhase::Animation) return;
    // The fixed steps start from the true pose, so that they do not depend on the frame rate.
    const auto sinceStep = static_cast<float>(Time::Scaled() - Time::Fixed());
    const float fraction = a_phase == FramePhase::Input ? 1.0f : sinceStep / Time::k_fixedDelta;
    for (const auto& actor : m_actors) actor->ShowBetweenSteps(fraction);
}

void PhysicsWorld::Step() {
    RebuildInvalid();
    for (const auto& actor : m_actors) actor->BeforeStep();
    m_bullet->world.stepSimulation(Time::k_fixedDelta, 0);
    for (const auto& actor : m_actors) actor->AfterStep();
    ReportContacts();
}

void PhysicsWorld::ReportContacts() {
    // Gathered first, since a listener may change the actors.
    std::map<ActorPair, std::pair<Handle<Collider>, Contact>> contacts;
    for (int i = 0; i < m_bullet->dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *m_bullet->dispatcher.getManifoldByIndexInternal(i);
        if (!IsTouching(manifold)) continue;
        const PhysicsActor& one = PhysicsActor::Of(*manifold.getBody0());
        const PhysicsActor& two = PhysicsActor::Of(*manifold.getBody1());
        const auto add = [&](const PhysicsActor& a_own, const PhysicsActor& a_other) {
            const ActorPair pair{a_own.Id(), a_other.Id()};
            contacts[pair] = {a_own.GetCollider(),
                              {.other = a_other.GetCollider(),
                               .relativeVelocity = a_other.VelocityIntoStep() - a_own.VelocityIntoStep(),
                               .isTrigger = a_own.IsTrigger() || a_other.IsTrigger(),
                               .began = !m_touching.contains(pair)}};
        };
        add(one, two);
        add(two, one);
        // Points are kept for the solver's sake; between shapes that pass through each other they go stale.
        if (!m_bullet->dispatcher.needsResponse(manifold.getBody0(), manifold.getBody1())) manifold.clearManifold();
    }

    m_touching.clear();
    for (const auto& [pair, report] : contacts) {
        m_touching.insert(pair);
        Tell(report.first, report.second);
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& a_ray, float a_maxDistance, LayerMask a_layers,
                                                const PhysicsBody* a_ignored) {
    if (a_maxDistance <= 0.0f) return std::nullopt;
    RebuildInvalid();
    NearestSolid nearest(a_ray.origin, a_ray.At(a_maxDistance), a_layers, a_ignored);
    m_bullet->world.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    return RaycastHit{.point = FromBullet(nearest.m_hitPointWorld),
                      .normal = Normalized(FromBullet(nearest.m_hitNormalWorld)),
                      .distance = nearest.m_closestHitFraction * a_maxDistance,
                      .collider = PhysicsActor::Of(*nearest.m_collisionObject).GetCollider()};
}
