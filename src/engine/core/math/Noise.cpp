#include "engine/core/math/Noise.h"

#include <glm/gtc/noise.hpp>

#include "engine/core/math/Math.h"

float PerlinNoise(float a_x, float a_y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(a_x, a_y)));
}
