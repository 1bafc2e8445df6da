/*
 * Draws a random start point and leaving direction for one particle, in the emitter's own space,
 * with a formula picked by the shape's kind.
 */
#include "engine/render/particles/EmitterShape.h"

void EmitterShape::Describe(Fields<EmitterShape>& a_fields) {
    a_fields.FIELD(kind).FIELD(radius).FIELD(innerRadius).FIELD(angle).FIELD(size);
}

Ray EmitterShape::Draw(Random& a_random) const {
    if (kind == Kind::Box)
        return {(Vec3{a_random.Value(), a_random.Value(), a_random.Value()} - 0.5f) * size, k_forward};
    if (kind == Kind::Sphere || kind == Kind::Hemisphere) {
        Vec3 direction = a_random.OnUnitSphere();
        if (kind == Kind::Hemisphere) direction.z = std::abs(direction.z);
        // The cube root spreads starts evenly through the ball, since volume grows with the cube
        // of the radius.
        return {direction * radius * std::cbrt(a_random.Value()), direction};
    }
    const float around = a_random.Range(0.0f, 2.0f * k_pi);
    const Vec3 outwards(std::cos(around), std::sin(around), 0.0f);
    const float reach = std::sqrt(a_random.Value());
    // A cone's tilt grows with reach: straight ahead at 0, the full angle at 1.
    const float tilt = kind == Kind::Circle ? k_pi / 2.0f : angle * k_degToRad * reach;
    return {outwards * Lerp(innerRadius, radius, reach), outwards * std::sin(tilt) + k_forward * std::cos(tilt)};
}
