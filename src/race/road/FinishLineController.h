/*
 * Declares a component that plays particle systems on a static event; OnFinishLineCrossed raises
 * it for all subscribers, so a caller needs no instance.
 */
#pragma once

#include <vector>

#include "engine/core/Multicast.h"
#include "engine/scene/Component.h"

class ParticleSystem;

/// Celebrates when the player crosses the finish line.
class FinishLineController final : public Component {
public:
    static void Describe(Fields<FinishLineController>& a_fields);

    static Multicast<>& FinishLineCrossed();
    static void OnFinishLineCrossed() { FinishLineCrossed()(); }
    void PlayFinishLineParticles();

private:
    void OnCreate() override;

    std::vector<Handle<ParticleSystem>> m_finishLineParticles;
};
