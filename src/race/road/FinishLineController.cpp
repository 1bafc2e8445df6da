/*
 * Plays a component's particle systems when a shared event fires. The event lives in a World
 * service, so each controller subscribes to the same one on creation and the sender needs no
 * reference to any of them.
 */
#include "race/road/FinishLineController.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/World.h"

REGISTER_TYPE(FinishLineController);

namespace {

struct FinishLineEvents {
    Multicast<> crossed;
};

}  // namespace

void FinishLineController::Describe(Fields<FinishLineController>& a_fields) {
    a_fields.Base<Component>().FIELD(m_finishLineParticles);
}

Multicast<>& FinishLineController::FinishLineCrossed() {
    return World::Service<FinishLineEvents>().crossed;
}

void FinishLineController::OnCreate() {
    FinishLineCrossed().Add(this, &FinishLineController::PlayFinishLineParticles);
}

void FinishLineController::PlayFinishLineParticles() {
    for (const Handle<ParticleSystem>& particles : m_finishLineParticles) {
        // An empty handle is skipped and the rest still play.
        if (particles) particles->Play();
    }
}
