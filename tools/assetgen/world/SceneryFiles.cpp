/*
 * Turns a course and a recipe into the files of a track's scenery: a scene, a model, a light map
 * and a picture. The recipe is read in layers from general to particular. MakeScenery builds the
 * landscape, bakes light into its colours, and then sorts the faces into a grid of named chunks
 * that become the nodes of the model. The scene refers to those nodes and to the other files by
 * name, so names made in one place must match those used in another.
 */
#include "assetgen/world/SceneryFiles.h"

#include <cmath>
#include <map>
#include <utility>

#include "assetgen/mesh/Glb.h"
#include "assetgen/world/Lighting.h"
#include "assetgen/world/TrackPicture.h"
#include "engine/core/Format.h"
#include "engine/scene/Assets.h"

namespace {

constexpr float k_chunkSize = 20.0f;  ///< metres; each chunk is culled on its own
constexpr float k_farChunkSize = 160.0f;
constexpr float k_detailDistance = 60.0f;

void AddChunks(std::vector<GlbNode>& a_nodes, const Shape& a_shape, const std::string& a_material,
               const Extent& a_core) {
    std::map<std::string, Shape> chunks;
    // A face goes whole into the chunk that holds its centre, so chunks may overhang their cells a
    // little. The test below drops faces whose first corner's normal is within about 37 degrees of
    // straight down.
    for (const Face& face : a_shape.faces) {
        // No camera looks up at anything.
        if (face.corners[0].normal.y < -0.8f) continue;
        const Vec2 centre = Flat(face.Centre());
        // Clamping leaves the centre unchanged exactly when it lies within the core as seen from
        // above; height plays no part.
        const bool near = centre == glm::clamp(centre, Flat(a_core.min), Flat(a_core.max));
        // Rounding down keeps the cells on either side of zero apart. A near centre at x = -3, z =
        // 25 gives -0.15 and 1.25, so cell -1,1.
        const IVec2 cell(glm::floor(centre / (near ? k_chunkSize : k_farChunkSize)));
        chunks[Format("{0} {1} {2},{3}", near ? "Near" : "Far", a_material, cell.x, cell.y)].faces.push_back(face);
    }
    // The map is sorted by name, so the nodes come out in the same order whatever the order of the
    // faces.
    for (auto& [name, shape] : chunks) {
        a_nodes.push_back({.name = name, .surfaces = {{a_material, std::move(shape), false}}});
    }
}

/// The bake adds lights, but the shaders of what moves add their squares. This keeps cars as bright as the scenery.
Json AsLamp(Color a_light) {
    // A baked light of 0.25 is written as 0.5, whose square is 0.25 again.
    return ToJson(Color{std::sqrt(a_light.r), std::sqrt(a_light.g), std::sqrt(a_light.b)});
}

Json Atmosphere(const SceneryRecipe& a_recipe, const Daylight& a_light, const Extent& a_core,
                const std::string& a_lightMap) {
    // Fog, horizon and ground of the sky share this colour, so distant land fades into the sky
    // without an edge.
    const Json haze = ToJson(a_recipe.ColorOf("haze"));
    const Json settings = Json::Object{
        {"ambientSky", AsLamp(a_light.sky)},
        {"ambientGround", AsLamp(a_light.bounce)},
        {"fog", Json::Object{{"enabled", true}, {"color", haze}, {"mode", "Linear"}, {"start", 32}, {"end", 330}}},
        {"sky", Json::Object{{"base", "materials/Sky"}, {"_HorizonColor", haze}, {"_GroundColor", haze}}},
        {"lightMap", a_lightMap},
        {"lightMapArea", ToJson(Vec4(Flat(a_core.min), Flat(a_core.Size())))}};
    return Json::Object{{"name", "Daylight"},
                        {"rotation", ToJson(LookRotation(-a_light.towardsSun))},
                        {"Light", Json::Object{{"m_color", AsLamp(a_light.sun)}}},
                        {"Environment", Json::Object{{"m_settings", settings}}}};
}

/// Makes the ground solid, and leaves out the details that are far from the camera.
Json PlacedModel(const std::string& a_model, const GlbNode& a_details) {
    // The override paths must equal the node names given in MakeScenery and AddChunks, as in
    // "Details/Near Scenery -1,1".
    Json::Object overrides{{"Ground", Json::Object{{"MeshCollider", Json::Object{}}}}};
    for (const GlbNode& chunk : a_details.children) {
        overrides.push_back({"Details/" + chunk.name,
                             Json::Object{{"MeshRenderer", Json::Object{{"m_drawDistance", k_detailDistance}}}}});
    }
    return Json::Object{{"name", "Landscape"}, {"template", a_model}, {"overrides", overrides}};
}

Json Props(const std::vector<PlacedProp>& a_props) {
    Json::Array children;
    for (const auto& [name, position, yaw] : a_props) {
        children.emplace_back(Json::Object{{"template", "props/" + name},
                                           {"position", ToJson(position)},
                                           {"rotation", ToJson(Vec3(0.0f, yaw, 0.0f))}});
    }
    return Json::Object{{"name", "Props"}, {"children", children}};
}

}  // namespace

SceneryRecipe ReadSceneryRecipe(const std::string& a_biome, const std::string& a_track) {
    SceneryRecipe recipe;
    const auto layOver = [&](const std::string& a_file) {
        DataReader(Assets::ReadJson(a_file), a_file).ReadInto(recipe);
    };
    // The order decides which value wins: common, then biome, then track. Only the track's file is
    // checked for first, so a track may do without one.
    layOver("recipes/biomes/Common.json");
    layOver("recipes/biomes/" + a_biome + ".json");
    if (const std::string own = "recipes/scenery/" + a_track + ".json"; Assets::FindFile(own)) layOver(own);
    return recipe;
}

Outputs MakeScenery(const std::string& a_track, const Course& a_course, const SceneryRecipe& a_recipe,
                    const ModelLibrary& a_models) {
    Landscape landscape = Landscape::Build(a_course, a_recipe, a_models);
    const Daylight light = Daylight::For(a_course, a_recipe);
    // The bake must come before AddChunks, which copies the faces together with their colours.
    const Picture lightMap = BakeLight(landscape, light);

    GlbNode details{.name = "Details"};
    AddChunks(details.children, landscape.details, "Scenery", landscape.core);
    // This copies the node, so its chunks must be complete by now. The original is kept because
    // PlacedModel needs the chunk names later.
    std::vector<GlbNode> nodes{details};
    AddChunks(nodes, landscape.objects, "Scenery", landscape.core);
    // One parent holds all the land, so the single override for "Ground" can find it. AddChunks
    // appends to that node's children and not to nodes, so the reference stays valid.
    AddChunks(nodes.emplace_back(GlbNode{.name = "Ground"}).children, landscape.land, "Terrain", landscape.core);
    AddChunks(nodes, landscape.water, "Water", landscape.core);

    const std::string modelAddress = "models/scenery/" + a_track;
    const std::string lightAddress = "textures/light/" + a_track;
    const Json::Array objects{Atmosphere(a_recipe, light, landscape.core, lightAddress),
                              PlacedModel(modelAddress, details), Props(landscape.props)};
    // Files are written with their extensions, while the scene refers to the model and the light
    // map by the same addresses without them.
    return {{"scenes/" + a_course.sceneName + ".json", Json(Json::Object{{"objects", objects}}).Dump(1)},
            {modelAddress + ".glb", WriteGlb(nodes)},
            {lightAddress + ".png", lightMap.ToPng()},
            {"pictures/tracks/" + a_track + ".png", PhotographTrack(a_course, a_recipe, landscape, lightMap).ToPng()}};
}
