/*
 * Takes a prop from intact through touched and primed to broken. OnCreate gathers the models,
 * bodies and effects, and puts a CollisionDetector on the master if that has a body. Each fixed
 * step polls this detector and hands over to StepUnbreakable or StepBreakable, which release the
 * physics, push the model, play effects or count down to BreakProp. Flags such as m_contacted and
 * m_primed carry the state between steps, while OnUpdate hides old debris and ResetProp puts the
 * models back in place.
 */
#include "presentation/props/PropController.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "presentation/sound/AudioManager.h"

REGISTER_TYPE(PropController);

namespace {

using AudioNames::SFXName;

// Seeds run 0, 1, 2 in order of creation and are not given out again, so props created in the same
// order start from the same seeds.
struct LiveProps {
    std::vector<PropController*> m_instances;
    int m_nextSeed = 0;
};

// Compares squares to spare a square root. The test is strict: at a limit of 10, a speed of
// exactly 10 gives 100 > 100 and fails.
bool IsFaster(Vec3 a_velocity, float a_speed) {
    return glm::dot(a_velocity, a_velocity) > a_speed * a_speed;
}

}  // namespace

void PropController::ParticleEffect::Describe(Fields<ParticleEffect>& a_fields) {
    a_fields.FIELD(m_particleEffectName)
        .FIELD(m_emitMode)
        .FIELD(m_parent)
        .FIELD(m_offsetPosition)
        .FIELD(m_offsetRotation);
    a_fields.FIELD(m_offsetInWorldSpace).FIELD(m_orientToImpactForce).FIELD(m_orientFlatten);
}

void PropController::Describe(Fields<PropController>& a_fields) {
    a_fields.Base<Component>().FIELD(m_master).FIELD(m_masterDamaged).FIELD(m_debrisGroup).FIELD(m_physicsMode);
    a_fields.FIELD(m_breakable).FIELD(m_breakForce).FIELD(m_breakDelay).FIELD(m_disableDebrisDelay);
    a_fields.FIELD(m_applyForceOnImpact).FIELD(m_disableTriggerOnContact).FIELD(m_disableMasterPhysicsOnBreak);
    a_fields.FIELD(m_applyForceToDebrisObjects).FIELD(m_applyForceInAllDirections);
    a_fields.FIELD(m_randomForceScaleMin).FIELD(m_randomForceScaleMax).FIELD(m_randomTorqueRange);
    a_fields.FIELD(m_particleEffects).FIELD(m_impactParticleForceThreshold).FIELD(m_soundClip);
}

// The span looks into the live list itself, so it must not be held while props are created or
// destroyed.
std::span<PropController* const> PropController::Instances() {
    return World::Service<LiveProps>().m_instances;
}

void PropController::OnCreate() {
    auto& live = World::Service<LiveProps>();
    live.m_instances.push_back(this);
    m_random.Seed(live.m_nextSeed++);
    if (m_master) {
        SetUpMaster();
        EnableDamagedObject(false);
        SetUpDebris();
    }
    SetUpEffects();
}

void PropController::OnStart() {
    for (Transform* transform : GetComponentsInChildren<Transform>()) {
        m_startPlacements.push_back({transform, transform->Position(), transform->Rotation()});
    }
}

void PropController::OnDestroy() {
    std::erase(World::Service<LiveProps>().m_instances, this);
}

void PropController::SetUpMaster() {
    m_masterRigidbody = m_master->GetComponent<PhysicsBody>();
    m_masterCollider = m_master->GetComponent<Collider>();
    // The detector listens to the collider on its own object, so it has to sit on the master.
    // Without it OnFixedUpdate does nothing.
    if (m_masterRigidbody) m_masterCollisionDetector = m_master->Object().AddComponent<CollisionDetector>();
    SetupPhysicsMode();

    for (MeshRenderer* renderer : m_master->GetComponentsInChildren<MeshRenderer>(true)) {
        // The damaged model and the debris may hang below the master; leaving their renderers out
        // keeps them visible when BreakProp hides the intact model.
        const bool isDamaged = m_masterDamaged && renderer->Object().IsWithin(*m_masterDamaged);
        const bool isDebris = m_debrisGroup && renderer->Object().IsWithin(m_debrisGroup->Object());
        if (!isDamaged && !isDebris) m_masterMeshRenderers.emplace_back(renderer);
    }
}

void PropController::SetUpDebris() {
    if (!m_debrisGroup) return;
    for (const auto& child : m_debrisGroup->Object().Children()) {
        Transform& piece = child->GetTransform();
        // Stored relative to the master, so that the pieces appear where it stands when it breaks,
        // even after it has been knocked away.
        m_debrisPlacements.push_back({piece, m_master->InverseTransformPoint(piece.Position()),
                                      glm::conjugate(m_master->Rotation()) * piece.Rotation()});
        child->SetActive(false);
    }
    const auto bodies = m_debrisGroup->GetComponentsInChildren<PhysicsBody>(true);
    m_debrisRigidbodies.assign(bodies.begin(), bodies.end());
}

void PropController::SetUpEffects() {
    for (ParticleEffect& effect : m_particleEffects) {
        Transform* parent = effect.m_parent ? effect.m_parent.Get() : &GetTransform();
        effect.m_instance = ParticleSystemUtils::Create(effect.m_particleEffectName, parent);
        // OnStart effects keep their own play setting. The rest are stopped here and wait for
        // PlayParticles.
        if (effect.m_emitMode == EmitMode::OnStart || !effect.ParticleSystemInstance()) continue;
        effect.ParticleSystemInstance()->SetPlaysOnEnable(false);
        StopParticleEffect(effect);
    }
    PlayStartParticles();
}

void PropController::SetupPhysicsMode() {
    if (!m_masterRigidbody) return;
    switch (m_physicsMode) {
        case PhysicsMode::Dynamic:
            m_masterRigidbody->SetUseGravity(true);
            m_masterRigidbody->SetKinematic(false);
            break;
        case PhysicsMode::Kinematic:
        // Both are set up alike; ReleasePhysics tells them apart, as it frees one on contact and
        // leaves Kinematic fixed.
        case PhysicsMode::KinematicUntilContact: m_masterRigidbody->SetKinematic(true); break;
        // Not made kinematic here: the body loses its gravity, and OnFixedUpdate wipes its speed
        // at each step until it is touched.
        case PhysicsMode::StaticUntilContact:
            m_masterRigidbody->SetUseGravity(false);
            StopMaster();
            break;
    }
}

void PropController::ReleasePhysics() {
    if (!m_masterRigidbody || m_physicsMode == PhysicsMode::Kinematic) return;
    m_masterRigidbody->SetUseGravity(true);
    m_masterRigidbody->SetKinematic(false);
    if (m_disableTriggerOnContact && m_masterCollider) m_masterCollider->SetTrigger(false);
}

void PropController::StopMaster() {
    m_masterRigidbody->SetVelocity({});
    m_masterRigidbody->SetAngularVelocity({});
}

void PropController::OnFixedUpdate() {
    if (!m_masterCollisionDetector || !m_masterRigidbody) return;
    // Comes before the steps below, so that an impulse they give is not wiped again.
    if (m_physicsMode == PhysicsMode::StaticUntilContact && !m_contacted) StopMaster();
    if (!m_breakable && !(m_contacted && m_impacted)) StepUnbreakable();
    if (m_breakable && !m_broken) StepBreakable();
    m_collisionSoundTimer += Time::k_fixedDelta;
}

void PropController::StepUnbreakable() {
    const CollisionDetector& detector = *m_masterCollisionDetector;
    if (detector.ContactCollider()) {
        MarkContacted();
        PlayCollisionSound();
        const bool hard = IsFaster(detector.Collision().relativeVelocity, m_impactParticleForceThreshold);
        // A solid touch that is too soft, or a prop without OnImpact effects, gets only the
        // release and the sound; a trigger leads to Impact at whatever speed.
        if (!m_impacted && HasEffects(EmitMode::OnImpact) && hard) Impact();
    }
    if (detector.ContactTrigger()) Impact();
}

void PropController::StepBreakable() {
    const CollisionDetector& detector = *m_masterCollisionDetector;
    // A solid touch at or below the limit still marks the prop as contacted, but does not prime
    // it.
    if (!m_primed && detector.ContactCollider()) {
        MarkContacted();
        if (IsFaster(detector.Collision().relativeVelocity, m_breakForce))
            PrimeProp(detector.Collision().relativeVelocity);
    }
    if (!m_primed && detector.ContactTrigger()) PrimeProp(detector.GetColliderVelocity());
    if (!m_primed) return;

    // With no delay the timer is 0 and the prop breaks in the step that primed it. Otherwise that
    // step already takes one fixed step off the delay.
    if (m_primedTimer > 0.0f) m_primedTimer -= Time::k_fixedDelta;
    if (m_primedTimer > 0.0f) return;
    // Uses the velocity kept by PrimeProp, since the detector forgets its contact at each fixed
    // step.
    BreakProp(m_relativeVelocity);
    PlayCollisionSound();
    StopPrimedParticles();
    m_primed = false;
    m_primedTimer = -1.0f;
}

void PropController::MarkContacted() {
    if (!m_contacted) ReleasePhysics();
    m_contacted = true;
}

void PropController::Impact() {
    PlayImpactParticles();
    // Released before the push, because a kinematic body does not respond to impulses.
    ReleasePhysics();
    m_contacted = m_impacted = true;
    if (TakesImpactForce()) ApplyImpactForce(m_masterCollisionDetector->GetColliderVelocity());
}

void PropController::PrimeProp(Vec3 a_relativeVelocity) {
    m_relativeVelocity = a_relativeVelocity;
    m_primed = m_contacted = true;
    m_primedTimer = m_breakDelay;
    PlayPrimedParticles();
    ReleasePhysics();
}

void PropController::BreakProp(Vec3 a_forceDirection) {
    EnableMasterObject(false);
    EnableDamagedObject(true);
    EnableDebrisObjects(true, a_forceDirection);
    // With m_disableMasterPhysicsOnBreak set, EnableMasterObject has just made the body kinematic,
    // so a push would be lost.
    if (!m_disableMasterPhysicsOnBreak && TakesImpactForce()) ApplyImpactForce(a_forceDirection);
    PlayBreakParticles(a_forceDirection);
    m_breakTime = Time::Scaled();
    m_broken = true;
}

void PropController::OnUpdate() {
    // The default delay is infinity, which no elapsed time reaches, so the debris is then not
    // hidden here.
    if (!m_broken || m_debrisDisabled || Time::Scaled() - m_breakTime < m_disableDebrisDelay) return;
    for (const Placement& piece : m_debrisPlacements) {
        if (piece.transform) piece.transform->Object().SetActive(false);
    }
    m_debrisDisabled = true;
}

void PropController::ResetProp() {
    EnableMasterObject(true);
    EnableDamagedObject(false);
    EnableDebrisObjects(false);
    // Parents come first, because moving a parent carries its children along and would spoil a
    // child already put back.
    for (const auto& [transform, position, rotation] : m_startPlacements) {
        if (!transform) continue;
        transform->SetPosition(position);
        transform->SetRotation(rotation);
    }
    if (m_masterCollisionDetector) m_masterCollisionDetector->Reset();
    // Must follow EnableMasterObject, which makes the body non-kinematic whatever the mode.
    SetupPhysicsMode();
    m_impacted = m_primed = m_broken = m_debrisDisabled = false;
    m_primedTimer = -1.0f;
    m_breakTime = k_never;
}

void PropController::EnableMasterObject(bool a_enable) {
    for (const Handle<MeshRenderer>& renderer : m_masterMeshRenderers) {
        if (renderer) renderer->SetEnabled(a_enable);
    }
    // When a break leaves the physics on, only the renderers go and the unseen model stays solid.
    const bool solid = a_enable || !m_disableMasterPhysicsOnBreak;
    if (m_masterCollider) m_masterCollider->SetEnabled(solid);
    if (m_masterCollisionDetector) m_masterCollisionDetector->SetEnabled(solid);
    if (!m_masterRigidbody) return;
    m_masterRigidbody->SetKinematic(!solid);
    if (a_enable) StopMaster();
}

void PropController::EnableDamagedObject(bool a_enable) {
    if (m_masterDamaged) m_masterDamaged->SetActive(a_enable);
}

void PropController::EnableDebrisObjects(bool a_enable, Vec3 a_forceDirection) {
    for (const auto& [piece, position, rotation] : m_debrisPlacements) {
        if (!piece || !m_master) continue;
        // A piece stored at (0, 1, 0), with the master now at (5, 0, 0), unturned and unscaled,
        // appears at (5, 1, 0).
        piece->SetPosition(m_master->TransformPoint(position));
        piece->SetRotation(m_master->Rotation() * rotation);
        piece->Object().SetActive(a_enable);
    }
    for (const Handle<PhysicsBody>& body : m_debrisRigidbodies) {
        if (!body) continue;
        body->SetKinematic(!a_enable);
        if (a_enable && m_applyForceToDebrisObjects) Throw(*body, a_forceDirection);
    }
}

void PropController::Throw(PhysicsBody& a_piece, Vec3 a_forceDirection) {
    const Vec3 position = a_piece.GetTransform().Position();
    if (!m_applyForceInAllDirections && a_forceDirection != Vec3()) {
        // The push acts above the piece's position, so a sideways one also tips it over.
        a_piece.AddImpulseAt(GetRandomForce(a_forceDirection), position + k_up);
    } else {
        const Vec3 outwards = Normalized(position - GetTransform().Position()) * glm::length(a_forceDirection);
        a_piece.AddImpulseAt(GetRandomForce(outwards), position + Normalized(outwards));
    }
    a_piece.AddTorqueImpulse(GetRandomTorque());
}

bool PropController::TakesImpactForce() const {
    return m_applyForceOnImpact && m_physicsMode != PhysicsMode::Kinematic;
}

void PropController::ApplyImpactForce(Vec3 a_forceDirection) {
    if (!m_masterRigidbody) return;
    m_masterRigidbody->AddImpulse(GetRandomForce(a_forceDirection));
    m_masterRigidbody->AddTorqueImpulse(GetRandomTorque());
}

void PropController::ApplyTriggerImpactForce(Vec3 a_forceDirection) {
    if (m_masterRigidbody) m_masterRigidbody->AddImpulse(a_forceDirection);
    ApplyImpactForce(a_forceDirection);
}

Vec3 PropController::GetRandomForce(Vec3 a_direction) {
    // Only the direction counts; the strength comes from the random scale. For a push of (0, 0,
    // 12), with up as (0, 1, 0) and a scale of (1.2, 4, 1.1), the result is (1.2, 4, 1.1). A
    // vertical push gets no sideways part.
    const Vec3 along = Normalized(a_direction);
    const Vec3 scale = GetRandomForceScale();
    return along * scale.z + k_up * scale.y + glm::cross(k_up, along) * scale.x;
}

Vec3 PropController::GetRandomForceScale() {
    const auto draw = [this](int a_axis) {
        return m_random.Range(m_randomForceScaleMin[a_axis], m_randomForceScaleMax[a_axis]);
    };
    // Braces evaluate from left to right, so the three draws come in a fixed order for a given
    // seed.
    return {draw(0), draw(1), draw(2)};
}

Vec3 PropController::GetRandomTorque() {
    const auto draw = [this] { return m_random.Range(-m_randomTorqueRange, m_randomTorqueRange); };
    return {draw(), draw(), draw()};
}

float PropController::GetClipVolume(SFXName a_clip) {
    switch (a_clip) {
        case SFXName::Impact1:
        case SFXName::Impact2: return 0.15f;
        case SFXName::Impact3: return 0.3f;
        case SFXName::ImpactWood: return 0.55f;
        // A clip without a case here is played at zero volume, so a new one needs its own line.
        default: return 0.0f;
    }
}

void PropController::PlayCollisionSound() {
    if (m_collisionSoundTimer <= k_collisionSoundTimeInterval || m_soundClip == SFXName::None) return;
    if (AudioManager* manager = AudioManager::Instance()) {
        manager->PlaySFX(m_soundClip, AudioNames::SFXGroup::Race, GetClipVolume(m_soundClip));
    }
    // Restarted even when there was no manager to play the sound.
    m_collisionSoundTimer = 0.0f;
}

bool PropController::HasEffects(EmitMode a_mode) const {
    return std::ranges::find(m_particleEffects, a_mode, &ParticleEffect::m_emitMode) != m_particleEffects.end();
}

void PropController::PlayParticles(EmitMode a_mode, Vec3 a_forceDirection) const {
    for (const ParticleEffect& effect : m_particleEffects) {
        if (effect.m_emitMode == a_mode) PlayParticleEffect(effect, a_forceDirection);
    }
}

void PropController::StopPrimedParticles() const {
    for (const ParticleEffect& effect : m_particleEffects) {
        if (effect.m_emitMode == EmitMode::WhilePrimed) StopParticleEffect(effect);
    }
}

void PropController::PlayParticleEffect(const ParticleEffect& a_effect, Vec3 a_forceDirection) const {
    ParticleSystem* system = a_effect.ParticleSystemInstance();
    if (!system) return;
    const Transform& anchor = m_master ? *m_master : GetTransform();
    const bool inWorld = a_effect.m_offsetInWorldSpace;
    Quat rotation =
        FromEuler(inWorld ? a_effect.m_offsetRotation : anchor.TransformDirection(a_effect.m_offsetRotation));
    // Only OnBreak effects are given a direction; for the others it is zero and the configured
    // rotation holds.
    if (a_effect.m_orientToImpactForce && a_forceDirection != Vec3()) rotation = LookRotation(a_forceDirection);
    if (a_effect.m_orientFlatten) rotation = Yaw(ToEuler(rotation).y);

    Transform& transform = system->GetTransform();
    // Set in world space at each play, so that the effect appears where the master is now, even if
    // its own parent is elsewhere.
    transform.SetPosition(inWorld ? anchor.Position() + a_effect.m_offsetPosition
                                  : anchor.TransformPoint(a_effect.m_offsetPosition));
    transform.SetRotation(rotation);
    system->Play();
}

void PropController::StopParticleEffect(const ParticleEffect& a_effect) {
    if (ParticleSystem* system = a_effect.ParticleSystemInstance())
        system->Stop(ParticleSystem::Stopping::ClearParticles);
}
