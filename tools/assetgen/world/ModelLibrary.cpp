/*
 * Loads model recipes from JSON and turns a named one into coloured geometry. BuildPieces makes
 * one shape for each copy of each part, and Build merges them. A part whose kind is no basic solid
 * is taken as the name of another model, so the two methods call each other until solids are
 * reached. Colours, roughness and spread all draw from the one Random passed in, so adding or
 * reordering draws changes everything built after them.
 */
#include "assetgen/world/ModelLibrary.h"

#include <array>
#include <optional>

#include "assetgen/mesh/Solids.h"
#include "engine/core/Format.h"
#include "engine/scene/Assets.h"

namespace {

constexpr int k_maxNesting = 8;

/// Remembers what one copy of a model has drawn from the palette.
class ColorChoice {
public:
    ColorChoice(const Palette& a_palette, Random& a_random) : m_palette(a_palette), m_random(a_random) {}

    // A name that is missing from the palette, or has no colours there, is tried as a hex colour.
    // The first draw for a name is kept for later lookups, but the argument of try_emplace is
    // evaluated each time, so each lookup of a palette name advances the random sequence.
    std::optional<Color> Find(const std::string& a_name) {
        const auto entry = m_palette.find(a_name);
        if (entry == m_palette.end() || entry->second.empty()) return Color::FromHex(a_name);
        const auto& colors = entry->second;
        return m_chosen.try_emplace(a_name, colors[m_random.Range(0, static_cast<int>(colors.size()))]).first->second;
    }

private:
    const Palette& m_palette;
    Random& m_random;
    std::map<std::string, Color> m_chosen;
};

/// One metre across, except for the lathe and the beam.
std::optional<Shape> UnitSolid(const ModelPart& a_part, Color a_color) {
    // These kinds win over models of the same name. An empty result makes the caller look for a
    // model, which is also where a lathe without a profile ends up.
    const std::string& kind = a_part.is;
    if (kind == "box") return Solids::Box(Vec3(1.0f), a_color, Vec2(a_part.top));
    if (kind == "roof") return Solids::Box(Vec3(1.0f), a_color, {0.0f, a_part.top});
    if (kind == "cylinder") return Solids::Cylinder(0.5f, 1.0f, a_part.sides, a_color, a_part.top);
    if (kind == "cone") return Solids::Cylinder(0.5f, 1.0f, a_part.sides, a_color, 0.0f);
    if (kind == "ball") return Solids::Ball(0, a_color);
    if (kind == "sphere") return Solids::Ball(1, a_color);
    if (kind == "lathe" && !a_part.profile.empty()) return Solids::Lathe(a_part.profile, a_part.sides, a_color);
    // The beam starts at the origin because Placement adds a_part.at afterwards. With the default
    // size and no turn, step, spin or spread, its far end then lands on a_part.to.
    if (kind == "beam") return Solids::Beam({}, a_part.to - a_part.at, a_part.top, a_color);
    if (kind != "plate") return std::nullopt;
    Shape plate;
    plate.AddQuad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, a_color);
    return plate;
}

/// Corners at one point stray together, so the solid stays closed.
void Roughen(Shape& a_shape, float a_amount, Random& a_random) {
    // The key is the exact position, so corners must agree to the last bit to share an offset.
    // Even a repeated corner uses up a random draw.
    std::map<std::array<float, 3>, Vec3> offsets;
    a_shape.Deform([&](Vec3 a_point) {
        return a_point +
               offsets.try_emplace({a_point.x, a_point.y, a_point.z}, a_random.InsideUnitSphere()).first->second *
                   a_amount;
    });
}

// The part is turned about itself, moved, and then swung round the pivot. With at = (2, 0, 0),
// spin = (0, 90, 0) and the pivot at the origin, four copies stand on a circle of radius 2 at
// quarter turns. The three draws are made even when spread is zero, so setting a spread does not
// shift the random numbers of later parts.
Mat4 Placement(const ModelPart& a_part, int a_copy, Random& a_random) {
    Vec3 position = a_part.at + a_part.step * static_cast<float>(a_copy);
    for (int axis = 0; axis < 3; ++axis) position[axis] += a_part.spread[axis] * a_random.Range(-1.0f, 1.0f);
    const Quat spin = FromEuler(a_part.spin * static_cast<float>(a_copy));
    return ComposeMatrix(a_part.pivot + spin * (position - a_part.pivot), spin * FromEuler(a_part.turn), Vec3(1.0f));
}

}  // namespace

Color FirstColorOf(const Palette& a_palette, const std::string& a_name) {
    const auto entry = a_palette.find(a_name);
    // Unlike ColorChoice::Find, this does not accept a hex colour in place of a name.
    if (entry == a_palette.end() || entry->second.empty())
        throw DataError(Format("there is no colour \"{0}\"", a_name));
    return entry->second.front();
}

void ModelPart::Describe(Fields<ModelPart>& a_fields) {
    a_fields.FIELD(is).FIELD(size).FIELD(color).FIELD(cap).FIELD(at).FIELD(turn).FIELD(to).FIELD(top).FIELD(sides);
    a_fields.FIELD(profile).FIELD(rough).FIELD(count).FIELD(step).FIELD(spin).FIELD(pivot).FIELD(spread).FIELD(mirror);
}

ModelLibrary ModelLibrary::Load() {
    ModelLibrary library;
    for (const std::string& address : Assets::List("recipes/models", ".json")) {
        const std::string file = address + ".json";
        const std::string text = Assets::ReadFile(file);
        const Json json = Json::Parse(text, file);
        DataReader(json, file).ReadInto(library.m_models);
        library.m_source += text;
    }
    return library;
}

Shape ModelLibrary::Build(const std::string& a_name, const Palette& a_palette, Random& a_random, int a_depth) const {
    Shape model;
    for (const Shape& piece : BuildPieces(a_name, a_palette, a_random, a_depth)) model.Add(piece);
    return model;
}

std::vector<Shape> ModelLibrary::BuildPieces(const std::string& a_name, const Palette& a_palette, Random& a_random,
                                             int a_depth) const {
    const auto recipe = m_models.find(a_name);
    if (recipe == m_models.end()) throw DataError(Format("there is no model \"{0}\"", a_name));
    // The depth is 0 for the outermost model, so depths 0 to 8 are built and the ninth level of
    // nesting throws. This ends the recursion of models that contain each other.
    if (a_depth > k_maxNesting) throw DataError(Format("the model \"{0}\" holds itself", a_name));

    // Parts of this model share their choice of colours, but an inner model makes its own and may
    // draw differently.
    ColorChoice colors(a_palette, a_random);
    std::vector<Shape> pieces;
    for (const ModelPart& part : recipe->second) {
        const auto color = colors.Find(part.color);
        if (!color) throw DataError(Format("{0}: there is no colour \"{1}\"", a_name, part.color));
        // A cap colour that cannot be found just leaves the piece without a cap, whereas a missing
        // main colour is an error.
        const auto cap = colors.Find(part.cap);
        for (int copy = 0; copy < part.count; ++copy) {
            const auto solid = UnitSolid(part, *color);
            Shape piece;
            // An inner model is built afresh for each copy, so copies can differ. The size goes in
            // before Roughen, which keeps the roughness in metres and stops it from being
            // stretched along with the part.
            piece.Add(solid ? *solid : Build(part.is, a_palette, a_random, a_depth + 1), {}, {}, part.size);
            if (part.rough > 0.0f) Roughen(piece, part.rough, a_random);
            Shape& placed = pieces.emplace_back().Add(piece, Placement(part, copy, a_random));
            if (part.mirror) placed.Mirror();
            // Painting comes after placing, so a turned part gets its cap on what looks upwards
            // within this model. The limit of 0.55 takes in normals up to about 57 degrees from
            // the vertical.
            if (cap) placed.Paint([&](const Corner& a_at) { return a_at.normal.y > 0.55f ? *cap : a_at.color; });
        }
    }
    return pieces;
}
