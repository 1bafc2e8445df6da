#include <utility>

#include "engine/render/particles/ParticleSystem.h"
#include "race/car/RaceCar.h"

/// Plays the particles on its object while the car above it drives through water. The wheels' own effects show only in
/// a slide.
class CarWake final : public Component {
public:
    static void Describe(Fields<CarWake>& a_fields) { a_fields.Base<Component>().FIELD(m_minSpeed); }

private:
    void OnStart() override {
        m_car = GetComponentInParent<RaceCar>();
        m_particles = GetComponent<ParticleSystem>();
    }

    void OnUpdate() override {
        if (!m_car || !m_particles) return;
        const RoadSurfaceType surface = m_car->CurrentCarState().currentSurfaceType;
        const bool isWet = surface == RoadSurfaceType::WaterCrossing || surface == RoadSurfaceType::Puddle;
        const bool splashes = isWet && m_car->Speed() > m_minSpeed && !m_car->IsRewinding();
        if (std::exchange(m_splashing, splashes) == splashes) return;
        splashes ? m_particles->Play() : m_particles->Stop();
    }

    float m_minSpeed = 2.0f;  ///< metres per second

    Handle<RaceCar> m_car;
    Handle<ParticleSystem> m_particles;
    bool m_splashing = false;
};

REGISTER_TYPE(CarWake);
