#include <string>

#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "support/EngineTest.h"
#include "support/Frames.h"

namespace {

constexpr Color k_pureRed{1, 0, 0, 1};
constexpr Color k_pureGreen{0, 1, 0, 1};
constexpr Color k_pureBlue{0, 0, 1, 1};

/// The camera sees from -1 to 1 both ways, against blue.
class Drawing : public EngineTest {
protected:
    Drawing() : EngineTest({.size = {64, 64}, .graphics = true}) {}

    Camera& AddCamera() {
        return *Spawn(R"({"Camera": {"m_orthographic": true, "m_orthographicSize": 1, "m_clear": "Color",
                                     "m_backgroundColor": "#0000FF"}})")
                    .GetComponent<Camera>();
    }
    SceneObject& AddQuad(Vec3 a_position, const std::string& a_shader, const std::string& a_color) {
        SceneObject& quad = Spawn(R"({"MeshRenderer": {"m_mesh": "Quad", "m_material": {"shader": ")" + a_shader +
                                  R"(", "_Color": ")" + a_color + R"("}}})");
        quad.GetTransform().SetPosition(a_position);
        return quad;
    }

    Camera& m_camera = AddCamera();
};

TEST_F(Drawing, NearHidesFarAndTranslucentThingsBlendBackToFront) {
    AddQuad({0.5f, 0.5f, 2}, "Scenery", "#FF0000");
    AddQuad({0.25f, 0.25f, 3}, "Scenery", "#00FF00");
    AddQuad({-0.6f, -0.6f, 2}, "Sprite", "#FF000080");
    AddQuad({-0.6f, -0.6f, 3}, "Sprite", "#00FF0080");
    AddQuad({-0.8f, 0.8f, 2}, "Scenery", "#FF0000").GetTransform().SetRotation(Yaw(180.0f));
    Step();
    EXPECT_TRUE(WindowShows({0.7f, 0.7f}, k_pureRed));
    EXPECT_TRUE(WindowShows({0.47f, 0.47f}, k_pureGreen));
    EXPECT_TRUE(WindowShows({0.2f, 0.2f}, Color{0.5f, 0.25f, 0.25f, 1}));
    EXPECT_TRUE(WindowShows({0.1f, 0.9f}, k_pureBlue)) << "a back is not drawn";
}

TEST_F(Drawing, StackedCamerasDrawTheirOwnLayersInOrder) {
    AddQuad({0, 0, 2}, "Scenery", "#FF0000");
    AddQuad({0.4f, 0, 9}, "Scenery", "#00FF00").SetLayer(1);
    m_camera.SetCullingMask(LayerMask::Only(0));
    Camera& above = AddCamera();
    above.SetCullingMask(LayerMask::Only(1));
    above.SetClear(Camera::Clear::Depth);
    above.SetOrder(1.0f);
    Step();
    EXPECT_TRUE(WindowShows({0.3f, 0.5f}, k_pureRed));
    EXPECT_TRUE(WindowShows({0.6f, 0.5f}, k_pureGreen));

    above.SetOrder(-1.0f);
    Step();
    EXPECT_TRUE(WindowShows({0.6f, 0.5f}, k_pureRed));
    EXPECT_TRUE(WindowShows({0.85f, 0.5f}, k_pureBlue));
}

TEST_F(Drawing, WhatIsOutOfViewCostsNothing) {
    SceneObject& quad = AddQuad({0, 0, 2}, "Scenery", "#FF0000");
    Step(2);
    const int withQuad = RenderSystem::Current().GetStatistics().triangles;
    quad.GetTransform().SetPosition({5, 0, 2});
    Step();
    EXPECT_EQ(RenderSystem::Current().GetStatistics().triangles, withQuad - 2);
}

TEST_F(Drawing, AReleasedTextureIsNotLentAgainBeforeTheFrameEnds) {
    RenderTexturePool& pool = RenderSystem::Current().TemporaryTextures();
    const auto first = pool.Take({.size = {8, 8}});
    pool.Release(first);
    EXPECT_NE(pool.Take({.size = {8, 8}}), first);
    Step();
    EXPECT_EQ(pool.Take({.size = {8, 8}}), first);
}

TEST_F(Drawing, EveryShaderCompilesWithAndWithoutItsOptions) {
    std::vector<Asset<Material>> materials;
    for (const std::string& address : Assets::List("shaders", ".glsl")) {
        if (address.find("include/") == std::string::npos)
            materials.push_back(Material::Create(address.substr(address.find('/') + 1)));
    }
    ASSERT_GT(materials.size(), 10u);
    const std::vector<std::vector<std::string>> options{{},
                                                        {"SHADER_LOD_2", "PARTICLE_SHADING", "DEPTH_RENDERED",
                                                         "TEXTURED", "METALLIC_PAINT", "REFLECTION_CUBEMAP_BLEND"}};
    for (const auto& keywords : options) {
        for (const auto& material : materials) {
            for (const std::string& keyword : keywords) material->SetKeyword(keyword, true);
            RenderSystem::Current().Blit(nullptr, nullptr, material.get());
        }
    }
    EXPECT_EQ(m_log.TakeErrors(), std::vector<std::string>{});
}

using Effects = EngineTest;

TEST_F(Effects, ParticlesComeAtTheirRateAtAnyFrameRateAndOutliveAStop) {
    for (const double frame : {1.0 / 30.0, 1.0 / 144.0}) {
        auto& system =
            *Spawn(R"({"ParticleSystem": {"m_rateOverTime": 20, "m_bursts": [{"count": 5}], "m_startLifetime": 2}})")
                 .GetComponent<ParticleSystem>();
        RunFor(1.0, frame);
        EXPECT_NEAR(system.Particles().size(), 25, 1);
        system.Stop();
        RunFor(0.5, frame);
        EXPECT_TRUE(system.IsPlaying());
        RunFor(1.6, frame);
        EXPECT_FALSE(system.IsPlaying());
    }
}

TEST_F(Effects, ATrailGrowsOnlyWhileEmittingAndThenExpires) {
    auto& trail =
        *Spawn(R"({"TrailRenderer": {"m_time": 1, "m_minVertexDistance": 0.5}})").GetComponent<TrailRenderer>();
    const auto travel = [&] {
        for (int i = 0; i < 10; ++i) {
            trail.GetTransform().SetPosition(trail.GetTransform().Position() + k_forward);
            Step();
        }
    };
    travel();
    trail.SetEmitting(false);
    const int laid = trail.PointCount();
    EXPECT_GE(laid, 10);
    travel();
    EXPECT_EQ(trail.PointCount(), laid);
    RunFor(1.2);
    EXPECT_EQ(trail.PointCount(), 0);
}

}  // namespace
