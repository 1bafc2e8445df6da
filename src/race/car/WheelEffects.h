#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/scene/Assets.h"
#include "race/car/WheelParticle.h"
#include "race/track/RoadSurfaceType.h"

class Template;

/// The originals of the effects that are copied to a car's wheels, read once for every car that races.
struct WheelEffectOriginals {
    using BySurface = std::array<Asset<Template>, static_cast<std::size_t>(RoadSurfaceType::Count)>;

    static WheelEffectOriginals Load();

    BySurface rear, front, startLeft, startRight;
};

/// The smoke, dust and spray from a sliding car's wheels.
///
/// They are the resources "Wheel_SURFACE" (rear), "Wheel_SURFACEFront" (made for the right side), and
/// "Wheel_SURFACEStartLeft" and "Wheel_SURFACEStartRight" (wheel spin before the start). Any may be missing.
class WheelEffects {
public:
    static constexpr std::size_t k_numWheels = 4;

    /// The wheels are in the order of RaceCar::CarWheel.
    WheelEffects(SceneObject& a_driftPivot, std::span<const Handle<Transform>, k_numWheels> a_wheels,
                 RoadSurfaceType a_startSurface, const WheelEffectOriginals& a_originals);

    /// The slip runs from -1 to 1, and is positive when the car slides to its right.
    void Update(RoadSurfaceType a_surface, float a_alpha, bool a_aboutToStart, float a_slip);
    void Destroy();
    /// The surface whose smoke the wheels throw up on the start line.
    RoadSurfaceType StartSurface() const { return m_startSurface; }

private:
    using BySurface = std::array<WheelParticle, static_cast<std::size_t>(RoadSurfaceType::Count)>;
    static constexpr std::size_t k_numSurfaces = BySurface().size();

    WheelParticle Place(const Template* a_original, const Transform* a_wheel) const;

    RoadSurfaceType m_startSurface;
    Handle<SceneObject> m_container;
    std::array<BySurface, k_numWheels> m_wheelParticles;
    WheelParticle m_wheelParticlesStartlineLeft;
    WheelParticle m_wheelParticlesStartlineRight;
};
