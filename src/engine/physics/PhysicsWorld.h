#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/math/Ray.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

class Collider;
class PhysicsActor;
class PhysicsBody;

struct RaycastHit {
    Vec3 point;
    Vec3 normal;  ///< faces the ray
    float distance = 0.0f;
    Handle<Collider> collider;
};

/// Moves the bodies once per fixed step, after the components, and then reports the contacts. For the rest of the
/// frame a moving body's transform shows it between its last two steps.
class PhysicsWorld final : public System, public Trackable {
public:
    static constexpr Vec3 k_gravity{0.0f, -9.81f, 0.0f};

    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Current() { return World::Service<PhysicsWorld>(); }

    /// The nearest collider on those layers that is no trigger. What has moved is where the last step saw it.
    std::optional<RaycastHit> Raycast(const Ray& a_ray, float a_maxDistance,
                                      LayerMask a_layers = LayerMask::Everything(),
                                      const PhysicsBody* a_ignored = nullptr);

    /// For bodies and colliders: the object is read again before the next step or ray, or as a scene is read in.
    void Invalidate(SceneObject& a_object);
    void OnPhase(FramePhase a_phase) override;

private:
    struct Bullet;
    using ActorPair = std::pair<std::uint64_t, std::uint64_t>;

    void RebuildInvalid();
    void Step();
    void ReportContacts();

    std::unique_ptr<Bullet> m_bullet;
    std::vector<std::unique_ptr<PhysicsActor>> m_actors;  ///< after m_bullet, which they leave as they go
    std::vector<Handle<SceneObject>> m_invalid;
    std::set<ActorPair> m_touching;
    std::uint64_t m_nextActorId = 0;
};
