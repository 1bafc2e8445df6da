#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assetgen/mesh/Shape.h"
#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"

/// Colours by name. Each copy of a model draws one of a name's colours for all its parts.
using Palette = std::map<std::string, std::vector<Color>>;
/// The first of a name's colours. Throws a DataError when the palette has none.
Color FirstColorOf(const Palette& a_palette, const std::string& a_name);

/// One solid or inner model of a model recipe; docs/CONTENT.md has examples.
struct ModelPart {
    static void Describe(Fields<ModelPart>& a_fields);

    std::string is;  ///< box, roof, cylinder, cone, ball, sphere, lathe, beam, plate, or another model's name
    Vec3 size{1.0f};
    std::string color = "white";
    std::string cap;  ///< the colour of the faces that look upwards, if the palette has it
    Vec3 at;
    Vec3 turn;
    Vec3 to;  ///< a beam's other end
    float top = 1.0f;
    int sides = 6;
    std::vector<Vec2> profile;  ///< a lathe's (radius, height)
    float rough = 0.0f;         ///< metres by which corners stray
    int count = 1;
    Vec3 step;  ///< from one of several copies to the next
    Vec3 spin;  ///< the same in degrees, round the pivot
    Vec3 pivot;
    Vec3 spread;  ///< each copy strays this far
    bool mirror = false;
};

/// The models of assets/recipes/models, by name. They stand on the origin and face +z.
class ModelLibrary {
public:
    explicit ModelLibrary(std::map<std::string, std::vector<ModelPart>> a_models = {})
        : m_models(std::move(a_models)) {}

    /// All three throw DataError.
    static ModelLibrary Load();
    Shape Build(const std::string& a_name, const Palette& a_palette, Random& a_random, int a_depth = 0) const;
    /// Each copy of each part on its own.
    std::vector<Shape> BuildPieces(const std::string& a_name, const Palette& a_palette, Random& a_random,
                                   int a_depth = 0) const;

    /// The text of every recipe, for a job's inputs.
    const std::string& Source() const { return m_source; }

private:
    std::map<std::string, std::vector<ModelPart>> m_models;
    std::string m_source;
};
