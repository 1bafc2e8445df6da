#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"

/// Compares a pixel of the window; the place is given in shares of its size, from the lower left.
inline testing::AssertionResult WindowShows(Vec2 a_place, Color32 a_expected) {
    constexpr int k_tolerance = 3;
    const Bitmap frame = RenderSystem::Current().ReadPixels();
    const IVec2 pixel = Vec2(a_place.x, 1.0f - a_place.y) * Vec2(frame.Size());
    const Color32 seen = frame.At(pixel.x, pixel.y);
    const glm::ivec3 error = glm::abs(glm::ivec3(seen.r - a_expected.r, seen.g - a_expected.g, seen.b - a_expected.b));
    if (std::max({error.x, error.y, error.z}) <= k_tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it shows " << +seen.r << ", " << +seen.g << ", " << +seen.b;
}
