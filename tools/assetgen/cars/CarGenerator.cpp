/*
 * Plans two outputs for each car recipe: a GLB model and a PNG picture. CarBuilder makes the body,
 * fittings and wheels as separate nodes and at the same time gathers them, placed and posed, in
 * m_whole. The shadow takes its size from m_whole and the picture is taken of it, so both must
 * come after the parts. A builder serves for one car, as m_whole is never emptied.
 */
#include <array>
#include <string>

#include "assetgen/cars/Bodywork.h"
#include "assetgen/cars/CarPortrait.h"
#include "assetgen/mesh/Glb.h"
#include "assetgen/pipeline/Generator.h"
#include "engine/scene/Assets.h"

namespace {

constexpr IVec2 k_pictureSize{640, 400};
constexpr float k_posedSteering = -18.0f;  ///< degrees

/// Paint and the rest have a material each. Both darken towards the road, which stands in for a shadow.
std::vector<GlbSurface> Surfaces(const Shape& a_shape, float a_height) {
    std::vector<GlbSurface> surfaces{{.material = "CarPaint"}, {.material = "CarDetail"}};
    // The first corner's alpha decides for the whole face: above 0.99 it is paint, below that
    // detail.
    for (const Face& face : a_shape.faces)
        surfaces[face.corners[0].color.a > 0.99f ? 0 : 1].shape.faces.push_back(face);
    for (GlbSurface& surface : surfaces) {
        surface.shape.Paint([&](const Corner& a_at) {
            // a_height lifts the part's own coordinates to their height above the road. At 0 the
            // colour is scaled by 0.72, at 0.1 by 0.79, and from 0.4 upwards it stays as it is.
            return Shaded(a_at.color, Lerp(0.72f, 1.0f, Clamp01((a_at.position.y + a_height) / 0.4f)));
        });
    }
    return surfaces;
}

/// A rounded patch that fades outwards. It lies as CarShadow holds it: y ahead, z into the ground, and its origin so
/// far in front of the car that the ground is felt for right under the middle.
GlbNode Shadow(const Extent& a_car) {
    constexpr int k_points = 20;
    constexpr float k_originAhead = 2.5f;
    const auto corner = [&](int a_index, float a_margin, float a_opacity) {
        const float angle = 2.0f * k_pi * static_cast<float>(a_index) / k_points;
        const Vec2 round(std::sin(angle), std::cos(angle));
        // The power pushes a circle towards a rectangle: on the diagonal, 0.71 becomes about 0.86
        // of the car's half width and half length. It needs positive numbers, so the sign is taken
        // off before and put back after.
        const Vec2 point =
            glm::sign(round) * glm::pow(glm::abs(round), Vec2(0.45f)) * (Vec2(a_car.max.x, a_car.max.z) + a_margin);
        // As z points into the ground, the negative value holds the patch 15 mm above it.
        return Corner{{point.x, point.y - k_originAhead, -0.015f}, -k_forward, k_white.WithAlpha(a_opacity)};
    };
    Shape patch;
    for (int i = 0; i < k_points; ++i) {
        const auto inner = [&](int a_index) { return corner(a_index, -0.04f, 1.0f); };
        const auto outer = [&](int a_index) { return corner(a_index, 0.22f, 0.0f); };
        // A fan from point 0 fills the middle. The first and last steps would touch point 0 twice
        // and give triangles without area.
        if (i > 0 && i + 1 < k_points) patch.faces.push_back({{inner(0), inner(i), inner(i + 1)}});
        patch.faces.push_back({{inner(i), outer(i), outer(i + 1)}});
        patch.faces.push_back({{inner(i), outer(i + 1), inner(i + 1)}});
    }
    return {.name = "Shadow",
            .surfaces = {{"CarShadow", patch}},
            .position = k_forward * k_originAhead,
            .rotation = LookRotation(-k_up, k_forward)};
}

/// Builds the model's objects, and beside them the whole car in one piece for its picture.
class CarBuilder {
public:
    explicit CarBuilder(const CarRecipe& a_recipe) : m_recipe(a_recipe), m_models(a_recipe.models) {}

    Outputs Make(const std::string& a_name) {
        // The braces evaluate in order, so Body and Wheels have filled m_whole before Shadow asks
        // for its bounds.
        const std::array nodes{Body(), Wheels(), Shadow(m_whole.Bounds())};
        return {{"models/cars/" + a_name + ".glb", WriteGlb(nodes)},
                {"resources/cars/" + a_name + ".png", PhotographCar(m_whole, k_pictureSize).ToPng()}};
    }

private:
    Shape Model(const std::string& a_name) { return m_models.Build(a_name, m_recipe.palette, m_random).Smooth(35.0f); }

    GlbNode Body() {
        const Shape shell = BuildBodywork(m_recipe).Add(Model("Trim"));
        m_whole.Add(shell);
        GlbNode body{.name = "VisualBody", .children = {{.name = "Shell", .surfaces = Surfaces(shell, 0.0f)}}};
        for (const Fitting& fitting : m_recipe.fittings) body.children.push_back(Fit(fitting));
        return body;
    }

    GlbNode Fit(const Fitting& a_fitting) {
        // Without an end point the span is one unit up, which neither stretches nor turns the
        // model.
        const Vec3 span = a_fitting.to ? *a_fitting.to - a_fitting.at : k_up;
        Shape shape;
        // Stretched along its own y first; the node's rotation then tips that axis onto the span.
        // From (0, 0.5, 0) to (0, 0.5, 2), the model becomes twice as long and lies along z.
        shape.Add(Model(a_fitting.model), {}, {}, {1.0f, glm::length(span), 1.0f});
        GlbNode node{.name = a_fitting.name,
                     .surfaces = Surfaces(shape, a_fitting.at.y),
                     .position = a_fitting.at,
                     .rotation = FromToRotation(k_up, span)};
        if (const auto neck = a_fitting.neck) {
            node.children = {{.name = "Torso"}, {.name = "Head", .position = k_up * *neck}};
            // The numbers are places in the children above, 0 for Torso and 1 for Head, so their
            // order must stay. The neck's height is measured after the stretch.
            node.boneOf = [height = *neck](Vec3 a_point) { return a_point.y > height ? 1 : 0; };
        }
        // The node carries its placement separately, so the same one has to be applied to the copy
        // in m_whole.
        m_whole.Add(shape, ComposeMatrix(node.position, node.rotation, Vec3(1.0f)));
        return node;
    }

    GlbNode Wheels() {
        GlbNode wheels{.name = "VisualWheels"};
        for (const std::string corner : {"FL", "FR", "RL", "RR"}) {
            const bool isFront = corner[0] == 'F';
            const Axle& axle = isFront ? m_recipe.front : m_recipe.rear;
            const float side = corner[1] == 'R' ? 1.0f : -1.0f;
            // The recipe gives the right wheel's hub; the left one has its x negated.
            const Vec3 hub = axle.hub * Vec3(side, 1.0f, 1.0f);
            Shape wheel;
            // The turn lays the model's y axis across the car, in opposite directions on the two
            // sides. Scaling by twice the hub's height makes the wheel just reach the road.
            wheel.Add(Model(axle.wheel), {}, {0.0f, 0.0f, -90.0f * side}, {hub.y * 2.0f, axle.width, hub.y * 2.0f});
            // The steering is posed for the picture only; the node in the model stays straight.
            m_whole.Add(wheel, hub, {0.0f, isFront ? k_posedSteering : 0.0f, 0.0f});
            // With a height of 1 the shading leaves a wheel of ordinary size at full colour. A
            // darker lower half would turn with the wheel.
            wheels.children.push_back({.name = "Wheel" + corner, .surfaces = Surfaces(wheel, 1.0f), .position = hub});
        }
        return wheels;
    }

    // Only a reference, so the recipe must outlive the builder.
    const CarRecipe& m_recipe;
    ModelLibrary m_models;
    Random m_random;
    Shape m_whole;
};

void PlanCars(Plan& a_plan) {
    for (const std::string& address : Assets::List("recipes/cars", ".json")) {
        const std::string name = Path(address).filename();
        if (name == "Common") continue;
        const CarRecipe recipe = CarRecipe::Read(name);
        // The closure keeps its own copies of the recipe and name, since both end with this pass
        // of the loop.
        a_plan.Add(address, ToJson(recipe).Dump(), [=] { return CarBuilder(recipe).Make(name); });
    }
}

}  // namespace

REGISTER_GENERATOR(PlanCars, "tools/assetgen/cars", "tools/assetgen/mesh", "tools/assetgen/picture",
                   "tools/assetgen/world/ModelLibrary.cpp");
