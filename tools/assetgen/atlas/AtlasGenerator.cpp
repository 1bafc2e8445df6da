/*
 * Plans and bakes one atlas picture, with its JSON description, from the fonts named in fonts.json
 * and the recipes under sprites. PlanAtlas reads the files first and hands their contents to a
 * closure that calls BakeAtlas, which queues the fields of glyphs and sprites on one FieldSheet.
 * Pack then draws them and fills in the uv rectangles inside the Atlas, so the JSON has to be
 * written after it.
 */
#include <map>
#include <string>

#include "assetgen/atlas/FontBaker.h"
#include "assetgen/atlas/SpriteRecipe.h"
#include "assetgen/pipeline/Generator.h"
#include "engine/canvas/graphics/Atlas.h"

namespace {

constexpr std::uintmax_t k_maxFontBytes = 256 << 20;

using TextsByName = std::map<std::string, std::string>;

/// fonts.json gives each font's name and its file below the system's font folder.
TextsByName ReadFontFiles() {
    auto fonts = FromJson<TextsByName>(Assets::ReadJson("fonts.json"), "fonts.json");
    // A value starts as a file name and is replaced by that file's bytes.
    for (auto& [name, content] : fonts) {
        const Path file = Path(FONT_FOLDER) / content;
        auto bytes = Files::Read(file, k_maxFontBytes);
        if (!bytes) throw DataError("fonts.json: " + name + ": cannot read " + file.string());
        content = std::move(*bytes);
    }
    return fonts;
}

std::map<std::string, SpriteRecipe> ParseRecipes(const TextsByName& a_files) {
    std::map<std::string, SpriteRecipe> all;
    for (const auto& [file, text] : a_files) {
        auto recipes = FromJson<decltype(all)>(Json::Parse(text, file), file);
        all.merge(recipes);
        // merge leaves behind the entries whose key is already taken, so anything left in recipes
        // is a duplicate name.
        if (!recipes.empty()) throw DataError(file + ": " + recipes.begin()->first + ": another file has that name");
    }
    return all;
}

Outputs BakeAtlas(const TextsByName& a_fontFiles, const TextsByName& a_recipeFiles) {
    Atlas atlas;
    FieldSheet sheet;
    const auto recipes = ParseRecipes(a_recipeFiles);
    // The sheet keeps pointers into these map entries until Pack. A std::map does not move its
    // nodes, so adding more names leaves the pointers valid.
    for (const auto& [name, bytes] : a_fontFiles) BakeFont(bytes, sheet, atlas.fonts[name]);
    for (const auto& [name, recipe] : recipes) recipe.Bake(sheet, atlas.sprites[name]);
    const Bitmap picture = sheet.Pack();
    const std::string address = Atlas::k_address;
    return {{address + ".png", picture.ToPng()}, {address + ".json", ToJson(atlas).Dump()}};
}

void PlanAtlas(Plan& a_plan) {
    const TextsByName fontFiles = ReadFontFiles();
    TextsByName recipeFiles;
    for (const std::string& address : Assets::List("sprites", ".json")) {
        recipeFiles[address + ".json"] = Assets::ReadFile(address + ".json");
    }
    std::string inputs;
    for (const TextsByName& files : {fontFiles, recipeFiles}) {
        // Names count too, so a renamed file changes the inputs even when its content stays the
        // same.
        for (const auto& [name, content] : files) inputs += name + content;
    }
    a_plan.Add(Atlas::k_address, inputs, [=] { return BakeAtlas(fontFiles, recipeFiles); });

    // The developer tools rasterise this one themselves.
    const std::string body = fontFiles.at("Body");
    a_plan.Add("fonts/Body", body, [body] { return Outputs{{"fonts/Body.ttf", body}}; });
}

}  // namespace

REGISTER_GENERATOR(PlanAtlas, "tools/assetgen/atlas", "src/engine/canvas/text/Font.cpp",
                   "src/engine/canvas/graphics/UISprite.cpp");
