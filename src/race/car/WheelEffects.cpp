/*
 * Copies effect templates to a car's wheels and plays the ones that fit the road under it. The
 * constructor makes the copies up front, one for each wheel and surface plus two for the start
 * line, all under one container below the drift pivot. Update then only starts, stops and tunes
 * them. A missing template or wheel yields an empty WheelParticle, which ignores those calls, so
 * no caller has to check.
 */
#include "race/car/WheelEffects.h"

#include <algorithm>

#include "engine/scene/Template.h"

namespace {

// The order must match a_wheels and the first index of m_wheelParticles; the constructor also
// relies on both front wheels coming before RearLeft.
enum Wheel : std::size_t { FrontLeft, FrontRight, RearLeft, RearRight };

constexpr float k_wheelRadius = 0.4f;  ///< the effects are made for a wheel one metre across
constexpr float k_leastAlpha = 0.1f;

std::string ResourceOf(RoadSurfaceType a_surface) {
    return "Wheel_" + EnumName(a_surface);
}

}  // namespace

WheelEffectOriginals WheelEffectOriginals::Load() {
    WheelEffectOriginals originals;
    for (std::size_t surface = 0; surface < originals.rear.size(); ++surface) {
        const std::string resource = ResourceOf(static_cast<RoadSurfaceType>(surface));
        originals.rear[surface] = Assets::LoadResource<Template>(resource);
        originals.front[surface] = Assets::LoadResource<Template>(resource + "Front");
        originals.startLeft[surface] = Assets::LoadResource<Template>(resource + "StartLeft");
        originals.startRight[surface] = Assets::LoadResource<Template>(resource + "StartRight");
    }
    return originals;
}

WheelEffects::WheelEffects(SceneObject& a_driftPivot, std::span<const Handle<Transform>, k_numWheels> a_wheels,
                           RoadSurfaceType a_startSurface, const WheelEffectOriginals& a_originals)
    : m_startSurface(a_startSurface), m_container(SceneObject::Create("Particles", &a_driftPivot)) {
    for (std::size_t wheel = 0; wheel < k_numWheels; ++wheel) {
        for (std::size_t surface = 0; surface < k_numSurfaces; ++surface) {
            WheelParticle& effect = m_wheelParticles[wheel][surface];
            const auto& originals = wheel < RearLeft ? a_originals.front : a_originals.rear;
            effect = Place(originals[surface].get(), a_wheels[wheel].Get());
            effect.SetAlpha(0.0f);
            // Front originals are made for the right side, so the left one has to be turned; rear
            // wheels share one form.
            if (wheel == FrontLeft) effect.Mirror();
        }
    }
    const auto start = static_cast<std::size_t>(a_startSurface);
    // A start surface outside the table leaves both start-line effects empty.
    if (start >= k_numSurfaces) return;
    m_wheelParticlesStartlineLeft = Place(a_originals.startLeft[start].get(), a_wheels[RearLeft].Get());
    m_wheelParticlesStartlineRight = Place(a_originals.startRight[start].get(), a_wheels[RearRight].Get());
}

WheelParticle WheelEffects::Place(const Template* a_original, const Transform* a_wheel) const {
    if (!a_original || !a_wheel) return {};
    // The wheel gives only the position at this moment. The effect hangs from the container, so it
    // is not a child of the wheel.
    SceneObject& effect =
        a_original->Root().Instantiate(a_wheel->Position(), m_container->GetTransform().Rotation(), m_container.Get());
    effect.GetTransform().SetLocalScale(Vec3(2.0f * k_wheelRadius));
    return WheelParticle(effect);
}

void WheelEffects::Update(RoadSurfaceType a_surface, float a_alpha, bool a_aboutToStart, float a_slip) {
    m_wheelParticlesStartlineLeft.SetPlaying(a_aboutToStart);
    m_wheelParticlesStartlineRight.SetPlaying(a_aboutToStart);

    const auto underneath = static_cast<std::size_t>(a_surface);
    // One front wheel at most is scaled: a slip of 0.6 gives the right 0.6 and the left 0, which
    // puts the left back to its authored values. A surface outside the table makes at() throw
    // before the unchecked index below is reached.
    m_wheelParticles[FrontLeft].at(underneath).ScaleForSideSlip(std::max(-a_slip, 0.0f));
    m_wheelParticles[FrontRight].at(underneath).ScaleForSideSlip(std::max(a_slip, 0.0f));
    const bool slides = !a_aboutToStart && a_alpha > k_leastAlpha;
    for (BySurface& effects : m_wheelParticles) {
        for (std::size_t surface = 0; surface < effects.size(); ++surface) {
            // Going through all surfaces stops the effect of the one the car has just left.
            effects[surface].SetPlaying(slides && surface == underneath);
        }
        if (slides) effects[underneath].SetAlpha(a_alpha);
    }
}

void WheelEffects::Destroy() {
    if (m_container) m_container->Destroy();
}
