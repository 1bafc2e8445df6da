#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assetgen/world/ModelLibrary.h"

/// A rounded shell drawn through cross-sections: a body, a wing, a bulge in the bonnet.
struct Hull {
    static void Describe(Fields<Hull>& a_fields);

    std::vector<Vec4> sections;  ///< z, half width, bottom and top, from the tail to the nose
    std::string color = "paint";
    float crown = 0.02f;  ///< how far the middle of the top stands above its edges
    float bevel = 0.04f;  ///< rounds both ends, which makes them that much longer
    float x = 0.0f;       ///< off the middle, there is one on each side
};

/// Glass on all four sides, between pillars and under a roof.
struct Cabin {
    static void Describe(Fields<Cabin>& a_fields);

    Vec4 sill;  ///< height, rear z, front z, half width
    Vec4 eaves;
    float pillar = 0.05f;
    std::string color = "paint";
    std::string roof = "paint";
};

/// A flat shape sprayed on the hulls and the cabin from one direction; later ones lie on top.
struct Sticker {
    NESTED_ENUM(View, Top, Side, Front, Back);
    static void Describe(Fields<Sticker>& a_fields);

    View on = View::Top;  ///< points are (x, z) from the top, (z, y) from the sides and (x, y) from the ends
    std::string color = "stripe";
    std::optional<Vec4> box;   ///< two opposite corners
    std::optional<Vec3> disc;  ///< centre and radius
    std::vector<Vec2> shape;   ///< convex
    std::vector<Vec2> line;
    float width = 0.04f;  ///< of the line
    float facing = 0.3f;  ///< the cosine of the steepest slope that takes it
    bool mirror = false;
};

struct Axle {
    static void Describe(Fields<Axle>& a_fields);

    Vec3 hub;  ///< of the right wheel; its height is the wheel's radius
    float width = 0.18f;
    std::string wheel;  ///< a model one metre each way, lying round the origin with its outside up
    std::string arch;   ///< the colour of the wheel arch, if there is one
};

/// A model that stays an object of its own, so that the game can move, swap or hide it.
struct Fitting {
    static void Describe(Fields<Fitting>& a_fields);

    std::string name;
    std::string model;
    Vec3 at;
    std::optional<Vec3> to;     ///< the model, one metre tall, is stretched from `at` to here
    std::optional<float> neck;  ///< makes it a figure, with the bone "Head" above this height and "Torso" below
};

/// assets/recipes/cars/NAME.json, laid over Common.json. The car stands on the origin and faces +z.
struct CarRecipe {
    static void Describe(Fields<CarRecipe>& a_fields);

    /// Both throw DataError.
    static CarRecipe Read(const std::string& a_name);
    Color ColorOf(const std::string& a_name) const;

    /// An opaque colour is paint. Any other is glass, metal or rubber, and its alpha says how rough.
    Palette palette;
    std::map<std::string, std::vector<ModelPart>> models;  ///< "Trim" is added to the body
    std::vector<Hull> hulls;
    std::optional<Cabin> cabin;
    std::vector<Sticker> stickers;
    Axle front;
    Axle rear;
    std::vector<Fitting> fittings;
};
