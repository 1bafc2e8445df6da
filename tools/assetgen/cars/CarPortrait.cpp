/*
 * Renders a car as a still picture, lit by a warm key light and a ring of sky lamps. Building a
 * Studio makes one shadow map of the car for the key and one for each sky direction. Photograph
 * then gets two shading callbacks, one for the car and one for the floor, which look points up in
 * those maps. Only the car is in the maps, so the floor takes shadow but casts none.
 */
#include "assetgen/cars/CarPortrait.h"

#include <array>
#include <cmath>
#include <vector>

#include "assetgen/picture/Photograph.h"
#include "assetgen/picture/ShadowMap.h"

namespace {

constexpr int k_skyLamps = 48;
const Viewpoint k_viewpoint{.position = {4.5f, 2.35f, 4.3f}, .target = {0.0f, 0.33f, 0.03f}, .fieldOfView = 13.5f};
const Vec3 k_towardsKey = glm::normalize(Vec3(0.3f, 0.85f, 0.6f));

class Studio {
public:
    explicit Studio(const Shape& a_car) : m_key(std::array{&a_car}, k_stage, k_towardsKey, 0.005f) {
        for (const Vec3& direction : SkyDirections(k_skyLamps)) {
            m_sky.push_back({direction, ShadowMap(std::array{&a_car}, k_stage, direction, 0.014f)});
        }
    }

    Color ShadeCar(const Corner& a_point) const {
        const Vec3 view = glm::normalize(k_viewpoint.position - a_point.position);
        const Vec3 mirrored = glm::reflect(-view, a_point.normal);
        const float open = Openness(a_point);
        const float key =
            std::max(glm::dot(a_point.normal, k_towardsKey), 0.0f) * m_key.Visibility(a_point.position, a_point.normal);
        const Color light = Rgb(0xD2DEFF) * (0.36f + 0.42f * open) + Rgb(0xFFE9C4) * (0.42f * key);

        // Alpha stands for roughness here, not transparency: paint gets a fixed gloss of 0.6 and
        // anything else the remainder, so an alpha of 0.3 gives 0.7. The shaded result is opaque
        // either way.
        const bool isPaint = a_point.color.a > 0.99f;
        const float gloss = isPaint ? 0.6f : 1.0f - a_point.color.a;
        const float grazing = std::pow(1.0f - Clamp01(glm::dot(view, a_point.normal)), 3.0f);
        const float sky = glm::smoothstep(0.0f, 0.2f, mirrored.y) * (0.05f + 0.45f * grazing) * open;
        const float glint = glm::smoothstep(0.9f, 0.98f, glm::dot(mirrored, k_towardsKey)) * key * 0.4f;
        return Lerp(a_point.color * light, Rgb(0xF2F8FF), (sky + glint) * gloss).WithAlpha(1.0f);
    }

    /// It fades out towards the frame, which would otherwise cut it off.
    Color ShadeFloor(const Corner& a_point) const {
        // An ellipse that ends just inside the floor quad: reach is 1 at x = 0.95, while the quad
        // goes on to x = 1. The shadow is whole up to 0.6 and gone at 1.
        const float reach = glm::length(Vec2(a_point.position.x / 0.95f, a_point.position.z / 1.35f));
        const float shadow = (1.0f - Openness(a_point)) * (1.0f - glm::smoothstep(0.6f, 1.0f, reach));
        return Rgb(0x0A1024).WithAlpha(shadow * 0.8f);
    }

private:
    struct Lamp {
        Vec3 direction;
        ShadowMap shadows;
    };

    static inline const Extent k_stage{{-1.0f, -0.05f, -1.4f}, {1.0f, 1.3f, 1.4f}};

    /// The share of the sky in front of the surface that nothing hides.
    float Openness(const Corner& a_point) const {
        // Both sums start at the same small value, so a surface that faces no lamp gets 0.01 /
        // 0.01 and counts as fully open instead of dividing by zero.
        float seen = 0.01f;
        float all = 0.01f;
        for (const Lamp& lamp : m_sky) {
            const float weight = glm::dot(a_point.normal, lamp.direction);
            if (weight <= 0.0f) continue;
            seen += weight * lamp.shadows.Visibility(a_point.position, a_point.normal);
            all += weight;
        }
        return seen / all;
    }

    ShadowMap m_key;
    std::vector<Lamp> m_sky;
};

}  // namespace

Picture PhotographCar(const Shape& a_car, IVec2 a_size) {
    const Studio studio(a_car);
    Shape floor;
    // Wound so that its normal is (0, 1, 0); turned over, it would weigh the lamps from below.
    floor.AddQuad({-1, 0, -1.4f}, {-1, 0, 1.4f}, {1, 0, 1.4f}, {1, 0, -1.4f}, k_white);
    const std::array subjects{Subject{&a_car, [&](const Corner& a_point) { return studio.ShadeCar(a_point); }},
                              Subject{&floor, [&](const Corner& a_point) { return studio.ShadeFloor(a_point); }}};
    return Photograph(subjects, k_viewpoint, a_size);
}
