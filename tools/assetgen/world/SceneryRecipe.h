#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assetgen/world/ModelLibrary.h"

/// A point given by the road, so that it follows when the track is changed: [segment and share of it, metres right].
using Spot = Vec2;

/// Models strewn over the land.
struct Scatter {
    static void Describe(Fields<Scatter>& a_fields);

    std::string model;
    float density = 1.0f;  ///< tries to 100 square metres
    Vec2 scale{0.8f, 1.2f};
    Vec2 range{0.5f, 60.0f};  ///< metres from the run-off's rim
    float patchSize = 30.0f;  ///< metres; scatters of one patch size grow in the same places
    Vec2 patch{0.0f, 1.0f};   ///< the part of the patch noise in which it grows
    float crowding = 0.7f;    ///< the share of its radius that it keeps to itself
    float maxSlope = 35.0f;   ///< degrees
    bool afloat = false;
};

/// One model, or a row of them along the road. It faces the road, and land that it stands on is levelled.
struct Landmark {
    static void Describe(Fields<Landmark>& a_fields);

    std::string model;
    Spot at;
    std::optional<float> until;  ///< the segment at which a row ends
    float every = 3.0f;          ///< metres
    float turn = 0.0f;
    float scale = 1.0f;
};

/// A lake, or with several points a river.
struct Pool {
    static void Describe(Fields<Pool>& a_fields);

    std::vector<Spot> path;
    float radius = 5.0f;
};

/// The models that mark the start and the finish, and the crowds and flags along the road: each biome has its own.
struct TrackKit {
    static void Describe(Fields<TrackKit>& a_fields);

    std::string startGantry;   ///< drawn for a road 4 m from its middle to its rim, and stretched across to fit
    std::string finishGantry;  ///< the same
    std::string grandstand;
    std::string crowd;
    std::string flag;
    std::string hoarding;  ///< 3 m long, lining the grid and the finish
    std::string tent;
    std::string truck;
};

/// A biome's recipe, with the track's own laid over it.
struct SceneryRecipe {
    static void Describe(Fields<SceneryRecipe>& a_fields);

    /// The first colour of that name. Throws DataError.
    Color ColorOf(const std::string& a_name) const;

    Palette palette;
    float sunHeight = 48.0f;  ///< degrees
    float hills = 5.0f;       ///< metres
    float terraces = 0.0f;    ///< the height of a cliff, or 0 for rolling land
    float mountains = 40.0f;
    std::vector<std::string> barriers;  ///< models that line the outside of corners, in turn
    std::vector<std::string> props;     ///< the breakables, in turn
    std::vector<std::string> roadside;  ///< models that stand along the road here and there, in turn
    std::vector<Scatter> scatter;       ///< the biome's
    std::vector<Scatter> extras;        ///< the track's, which go first
    std::vector<Landmark> landmarks;
    std::vector<Pool> pools;
    TrackKit kit;
};
