/*
 * Plans the generated files of tracks, biomes and props. PlanWorld lists the JSON descriptions and
 * adds an entry for each, made of its address, the text of data it is built from, and a function
 * that makes the outputs. The functions for tracks and props share one model library.
 */
#include <memory>
#include <string>

#include "assetgen/mesh/Glb.h"
#include "assetgen/pipeline/Generator.h"
#include "assetgen/world/RoadTextures.h"
#include "assetgen/world/SceneryFiles.h"
#include "engine/scene/Assets.h"

namespace {

std::string NameOf(const std::string& a_address) {
    return Path(a_address).filename();
}

/// "Intact", and below "Debris" each piece of it round its own centre.
Outputs MakeProp(const std::string& a_name, const Palette& a_palette, const ModelLibrary& a_models) {
    Random random;
    GlbNode intact{.name = "Intact", .surfaces = {{.material = "Lit"}}};
    GlbNode debris{.name = "Debris"};
    for (const Shape& piece : a_models.BuildPieces(a_name, a_palette, random)) {
        intact.surfaces[0].shape.Add(piece);
        // Each piece is shifted to its own origin and its node put back at the centre, so debris
        // starts out exactly where the intact prop has it. A piece centred at x = 2 moves by -2
        // and gets a node at 2.
        const Vec3 centre = piece.Bounds().Centre();
        debris.children.push_back({.name = "Piece" + std::to_string(debris.children.size() + 1),
                                   .surfaces = {{"Lit", Shape().Add(piece, -centre)}},
                                   .position = centre});
    }
    return {{"models/props/" + a_name + ".glb", WriteGlb(std::array{intact, debris})}};
}

void PlanWorld(Plan& a_plan) {
    const auto models = std::make_shared<const ModelLibrary>(ModelLibrary::Load());
    for (const std::string& address : Assets::List("tracks", ".json")) {
        const std::string name = NameOf(address);
        const Json track = Assets::ReadJson(address + ".json");
        const Course course = Course::Read(track, address + ".json");
        const SceneryRecipe recipe = ReadSceneryRecipe(course.biome, name);
        a_plan.Add(address, track.Dump() + ToJson(recipe).Dump() + models->Source(),
                   [=] { return MakeScenery(name, course, recipe, *models); });
    }
    for (const std::string& address : Assets::List("recipes/biomes", ".json")) {
        const std::string biome = NameOf(address);
        // Gets no road textures; its palette colours the props below.
        if (biome == "Common") continue;
        const SceneryRecipe recipe = ReadSceneryRecipe(biome);
        a_plan.Add(address, ToJson(recipe.palette).Dump(), [=] { return MakeRoadTextures(biome, recipe); });
    }
    const Palette palette = ReadSceneryRecipe("Common").palette;
    for (const std::string& address : Assets::List("props", ".json")) {
        a_plan.Add(address, ToJson(palette).Dump() + models->Source(),
                   [=] { return MakeProp(NameOf(address), palette, *models); });
    }
}

}  // namespace

REGISTER_GENERATOR(PlanWorld, "tools/assetgen/world", "tools/assetgen/mesh", "tools/assetgen/picture");
