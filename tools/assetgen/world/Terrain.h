#pragma once

#include <vector>

#include "assetgen/world/Course.h"
#include "assetgen/world/SceneryRecipe.h"
#include "assetgen/world/Tessellation.h"

/// A round piece of level ground.
struct Clearing {
    Vec2 centre;
    float radius = 0.0f;
};

/// The land round a course: level under the road, hills beyond it, and a ring of mountains that hides the world's edge.
class Terrain {
public:
    static constexpr float k_margin = 40.0f;  ///< metres round the course in which the land is detailed

    struct Ground {
        Vec3 position;
        Vec3 normal;
    };

    /// Keeps references to the course and the recipe.
    Terrain(const Course& a_course, const SceneryRecipe& a_recipe, const std::vector<Clearing>& a_clearings);

    Ground At(Vec2 a_point) const;
    float WaterLevel() const { return m_waterLevel; }
    /// The detailed part.
    const Extent& Core() const { return m_core; }

    Shape Land() const;
    Shape Water() const;

private:
    struct Channel {
        Vec2 from;
        Vec2 to;
        float radius;
    };

    void PlanWater();
    void Level(const Clearing& a_clearing);
    void SinkBelowRoad();
    float NaturalHeight(Vec2 a_point) const;
    /// Negative in the water.
    float ShoreDistance(Vec2 a_point) const;
    Shape Facets() const;

    const Course& m_course;
    const SceneryRecipe& m_recipe;
    Tessellation m_plan;
    Extent m_core;
    float m_waterLevel = 0.0f;
    std::vector<Channel> m_channels;
    std::vector<Vec3> m_points;  ///< those of the plan, raised
};

/// Noise in 0..1 with features of about that many metres.
float Patchiness(Vec2 a_point, float a_size);
