#pragma once

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "presentation/props/CollisionDetector.h"
#include "presentation/props/ParticleSystemUtils.h"
#include "presentation/sound/AudioNames.h"
#include "race/host/CarEffects.h"

/// Something beside the track that the player's car knocks over or smashes. A touch releases its physics; a breakable
/// one is primed by a hard touch, and after a delay gives way to its damaged model and its debris.
class PropController final : public Component, public IProp {
public:
    NESTED_ENUM(PhysicsMode, Dynamic, Kinematic, KinematicUntilContact, StaticUntilContact);

    struct ParticleEffect {
        NESTED_ENUM(EmitMode, OnStart, OnImpact, WhilePrimed, OnBreak);

        static void Describe(Fields<ParticleEffect>& a_fields);

        SceneObject* ParticleEffectInstance() const { return m_instance.object.Get(); }
        ParticleSystem* ParticleSystemInstance() const { return m_instance.system.Get(); }

        std::string m_particleEffectName;  ///< a resource path
        EmitMode m_emitMode = EmitMode::OnBreak;
        Handle<Transform> m_parent;  ///< default: the prop
        Vec3 m_offsetPosition;
        Vec3 m_offsetRotation;  ///< degrees
        bool m_offsetInWorldSpace = false;
        bool m_orientToImpactForce = false;
        bool m_orientFlatten = false;  ///< keeps only the turn about the vertical

        ParticleSystemUtils::Instance m_instance;
    };

    static constexpr float k_collisionSoundTimeInterval = 5.0f;  ///< seconds

    static void Describe(Fields<PropController>& a_fields);
    /// Every live prop.
    static std::span<PropController* const> Instances();
    static float GetClipVolume(AudioNames::SFXName a_clip);

    bool IsPrimed() const { return m_primed; }
    bool IsBroken() const { return m_broken; }

    void PrimeProp(Vec3 a_relativeVelocity);
    void BreakProp(Vec3 a_forceDirection);
    /// Puts it back as it stood at the start.
    void ResetProp();
    void ApplyImpactForce(Vec3 a_forceDirection);
    /// Also adds the direction itself to the impulse.
    void ApplyTriggerImpactForce(Vec3 a_forceDirection);

    /// Reads the detector before that clears itself.
    int ExecutionOrder() const override { return CollisionDetector::k_executionOrder - 1; }

private:
    using EmitMode = ParticleEffect::EmitMode;
    static constexpr float k_never = std::numeric_limits<float>::infinity();

    struct Placement {
        Handle<Transform> transform;
        Vec3 position;
        Quat rotation;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetUpMaster();
    void SetUpDebris();
    void SetUpEffects();
    void SetupPhysicsMode();
    void ReleasePhysics();
    void StopMaster();

    void StepUnbreakable();
    void StepBreakable();
    void MarkContacted();
    void Impact();

    void EnableMasterObject(bool a_enable);
    void EnableDamagedObject(bool a_enable);
    void EnableDebrisObjects(bool a_enable, Vec3 a_forceDirection = {});
    void Throw(PhysicsBody& a_piece, Vec3 a_forceDirection);
    bool TakesImpactForce() const;
    Vec3 GetRandomForce(Vec3 a_direction);
    Vec3 GetRandomForceScale();
    Vec3 GetRandomTorque();

    void PlayCollisionSound();
    bool HasEffects(EmitMode a_mode) const;
    void PlayParticles(EmitMode a_mode, Vec3 a_forceDirection = {}) const;
    void PlayStartParticles() const { PlayParticles(EmitMode::OnStart); }
    void PlayImpactParticles() const { PlayParticles(EmitMode::OnImpact); }
    void PlayPrimedParticles() const { PlayParticles(EmitMode::WhilePrimed); }
    void PlayBreakParticles(Vec3 a_forceDirection) const { PlayParticles(EmitMode::OnBreak, a_forceDirection); }
    void StopPrimedParticles() const;
    void PlayParticleEffect(const ParticleEffect& a_effect, Vec3 a_forceDirection) const;
    static void StopParticleEffect(const ParticleEffect& a_effect);

    Handle<Transform> m_master;  ///< the intact model, with the body and the collider; it may be the prop itself
    Handle<SceneObject> m_masterDamaged;
    Handle<Transform> m_debrisGroup;  ///< its children are the pieces
    PhysicsMode m_physicsMode = PhysicsMode::Dynamic;
    bool m_breakable = true;
    float m_breakForce = 10.0f;  ///< metres per second that a solid contact must exceed; a trigger always primes
    float m_breakDelay = 0.0f;   ///< seconds
    float m_disableDebrisDelay = k_never;
    bool m_applyForceOnImpact = false;
    bool m_disableTriggerOnContact = false;
    bool m_disableMasterPhysicsOnBreak = true;
    bool m_applyForceToDebrisObjects = false;
    bool m_applyForceInAllDirections = false;
    Vec3 m_randomForceScaleMin{1.0f, 3.0f, 1.0f};  ///< impulses across the push, upwards, and along it
    Vec3 m_randomForceScaleMax{1.5f, 6.0f, 1.5f};
    float m_randomTorqueRange = 20.0f;
    std::vector<ParticleEffect> m_particleEffects;
    float m_impactParticleForceThreshold = 2.0f;  ///< metres per second
    AudioNames::SFXName m_soundClip = AudioNames::SFXName::Impact1;

    std::vector<Placement> m_startPlacements;   ///< in the world, parents first
    std::vector<Placement> m_debrisPlacements;  ///< in the intact model's space
    std::vector<Handle<PhysicsBody>> m_debrisRigidbodies;
    Handle<PhysicsBody> m_masterRigidbody;
    Handle<Collider> m_masterCollider;
    Handle<CollisionDetector> m_masterCollisionDetector;
    std::vector<Handle<MeshRenderer>> m_masterMeshRenderers;

    bool m_contacted = false;
    bool m_impacted = false;
    bool m_primed = false;
    bool m_broken = false;
    bool m_debrisDisabled = false;
    Vec3 m_relativeVelocity;
    float m_primedTimer = -1.0f;  ///< seconds left
    double m_breakTime = k_never;
    float m_collisionSoundTimer = 0.0f;  ///< seconds since the last sound
    Random m_random;                     ///< its own, so that scenery never changes a race
};
