/*
 * Renders a track from above with its light map applied. Overlook places the camera so that the
 * raced stretch fits the frame, and PhotographTrack hands Photograph the landscape and a road
 * ribbon, some with functions that colour a corner by where it lies. Road corners go through
 * paved, which ends in shadowed, the lookup that land and water use directly.
 */
#include "assetgen/world/TrackPicture.h"

#include <algorithm>
#include <cmath>

#include "assetgen/picture/Photograph.h"
#include "assetgen/world/RoadTextures.h"

namespace {

constexpr IVec2 k_size{640, 400};
constexpr float k_fieldOfView = 24.0f;

Viewpoint Overlook(const Course& a_course) {
    const Quat rotation = FromEuler({46.0f, a_course.cameraYaw, 0.0f});
    Shape raced;
    // Turned into the camera's axes first, so that the bounds measure width and height as the
    // picture shows them.
    raced.Add(a_course.Ribbon(0.0f, a_course.finish + 10.0f, -1.0f, 1.0f, k_white),
              glm::mat4_cast(glm::inverse(rotation)));
    const Extent seen = raced.Bounds();
    // The tighter dimension decides: a stretch seen 320 m wide and 150 m high needs 320 * 400 /
    // 640 = 200, plus 20 to spare, which puts the camera 110 / tan(12 degrees), about 517 m, from
    // the centre.
    const float height = std::max(seen.Size().y, seen.Size().x * k_size.y / k_size.x) + 20.0f;
    const float distance = 0.5f * height / std::tan(0.5f * k_fieldOfView * k_degToRad);
    return {rotation * (seen.Centre() - k_forward * distance), rotation * seen.Centre(), k_fieldOfView};
}

}  // namespace

Picture PhotographTrack(const Course& a_course, const SceneryRecipe& a_recipe, const Landscape& a_landscape,
                        const Picture& a_lightMap) {
    const auto shadowed = [&](const Corner& a_at) {
        const Vec2 share = Flat(a_at.position - a_landscape.core.min) / Flat(a_landscape.core.Size());
        const IVec2 size(a_lightMap.Width(), a_lightMap.Height());
        // Texel rows run against share.y, hence the flip. The clamp gives land outside the core
        // the nearest border texel, and keeps a share of exactly 1 in range.
        const IVec2 texel = glm::clamp(IVec2(Vec2(share.x, 1.0f - share.y) * Vec2(size)), IVec2(0), size - 1);
        return a_at.color * a_lightMap.At(texel.x, texel.y);
    };
    const auto paved = [&](Corner a_at) {
        const auto [station, distance] = a_course.NearestTo(Flat(a_at.position));
        const Vec3 offset = glm::inverse(Yaw(station->heading)) * (a_at.position - station->position);
        const float along = static_cast<float>(station - a_course.stations.data()) * Course::k_spacing + offset.z;
        // Both axes count in road widths: u goes from 0 to 1 across the road, while v keeps
        // growing along it.
        const Vec2 uv = Vec2(a_course.halfWidth + offset.x, along) / (2.0f * a_course.halfWidth);
        a_at.color = RoadColor(station->surface, a_recipe, uv);
        if (distance > a_course.halfWidth) {
            // Stripes of 1.5 m alternate along bends: 4 m along leaves 1, a kerb, and 5 m leaves
            // 2, white. Where the curvature is exactly zero the shoulder colour replaces them.
            const char* stripe = std::fmod(along, 3.0f) < 1.5f ? "kerb" : "white";
            a_at.color = a_recipe.ColorOf(station->curvature == 0.0f ? "shoulder" : stripe);
        }
        return shadowed(a_at);
    };
    const float edge = a_course.halfWidth + 0.65f;
    const Shape road = a_course.Ribbon(0.0f, a_course.Length(), -edge, edge, k_white);
    const Subject subjects[] = {{&a_landscape.objects, {}},
                                {&a_landscape.details, {}},
                                {&road, paved},
                                {&a_landscape.land, shadowed},
                                {&a_landscape.water, shadowed}};
    return Photograph(subjects, Overlook(a_course), k_size, a_recipe.ColorOf("haze"));
}
