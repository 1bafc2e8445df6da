/*
 * Measures generated solids by their volume, which also exposes open or inward-facing surfaces,
 * and checks that shadows fall on the right side of a caster.
 */
#include <utility>

#include <gtest/gtest.h>

#include "assetgen/mesh/Shape.h"
#include "assetgen/mesh/Solids.h"
#include "assetgen/picture/ShadowMap.h"

namespace {

/// Right only for a closed shape whose faces all look outwards.
float Volume(const Shape& a_shape) {
    float volume = 0.0f;
    for (const auto& [corners] : a_shape.faces) {
        // The signed volume of the tetrahedron between the origin and the face; what lies outside
        // the shape cancels out in the sum.
        volume += glm::dot(corners[0].position, glm::cross(corners[1].position, corners[2].position)) / 6.0f;
    }
    return volume;
}

TEST(Solids, AreClosedAndFaceOutwardsEvenWhenMirrored) {
    // The four-sided cylinder tapers to a point: a base of 2 and a height of 3 give 2 x 3 / 3 = 2.
    const std::pair<Shape, float> cases[] = {{Solids::Box({1, 2, 3}, k_white), 6.0f},
                                             {Solids::Box({1, 2, 3}, k_white, {0, 1}), 3.0f},
                                             {Solids::Cylinder(1, 3, 4, k_white, 0.0f), 2.0f},
                                             {Solids::Beam({1, 1, 1}, {1, 5, 1}, 0.5f, k_white), 1.0f},
                                             {Solids::Ball(3, k_white), k_pi / 6.0f}};
    for (const auto& [shape, volume] : cases) {
        // Mirror keeps the original beside its reflection, hence twice the volume; a reflection
        // left inside out would bring the sum to 0. The move off the origin makes a gap in the
        // surface show.
        EXPECT_NEAR(Volume(Shape().Add(shape, {3, 4, 5}).Mirror()), 2.0f * volume, 0.02f) << volume;
    }
}

TEST(Shape, SplitsAlongTheFieldsZeroWithoutLosingAnything) {
    const auto [below, above] =
        Solids::Box({2, 2, 2}, k_white).Split([](const Corner& a_at) { return a_at.position.y - 0.5f; });
    EXPECT_FLOAT_EQ(below.Bounds().max.y, 0.5f);
    EXPECT_FLOAT_EQ(above.Bounds().min.y, 0.5f);
    // Comes out right only if both parts are closed along the cut: 2 x 2 x 0.5 = 2 below and 6
    // above.
    EXPECT_NEAR(Volume(below) + Volume(above), 8.0f, 1e-4f);
}

TEST(ShadowMap, ShadesOnlyWhatLiesBehindACaster) {
    const Shape tower = Solids::Box({1, 4, 1}, k_white);
    const ShadowMap map(std::array{&tower}, {Vec3(-8.0f), Vec3(8.0f)}, Normalized(Vec3(1, 1, 0)), 0.1f);
    EXPECT_EQ(map.Visibility({-3, 0, 0}, k_up), 0.0f);
    EXPECT_EQ(map.Visibility({3, 0, 0}, k_up), 1.0f);
    EXPECT_EQ(map.Visibility({0, 4, 0}, k_up), 1.0f);
}

}  // namespace
