/*
 * Draws one small scene as machines of different graphics tiers would, then checks window pixels
 * and the sizes of textures published as render globals. BecomeTier sets the chip name from which
 * the quality is chosen, so it runs before the first Step. Other tests on the fixture cover
 * splatter particles and a camera template without a camera, while DeviceTiers checks how chip
 * names map to tiers and which draw kinds are queued for preparation.
 */
#include "engine/render/RenderSystem.h"
#include "engine/scene/Assets.h"
#include "presentation/rendering/CameraSettings.h"
#include "presentation/rendering/Tiers.h"
#include "support/EngineTest.h"
#include "support/Frames.h"

namespace {

struct Tier {
    int index;
    IVec2 scene;        ///< in a window of 1280x800
    int particleWidth;  ///< 0 without a pass of their own
};

/// A wall fills the lower half of the view. One green sheet lies in front of it on the left, one behind it on the
/// right.
class RenderPath : public EngineTest, public testing::WithParamInterface<Tier> {
protected:
    // The sheets stand sideways by half their depth (-2 at 4, 4 at 8), so they appear mirrored
    // about the middle. The wall is 20 high around y = -10, which puts its top edge at y = 0, and
    // its depth of 6 lies between theirs.
    RenderPath() : EngineTest({.size = {1280, 800}, .graphics = true}) {
        WriteAsset("Sheet.json", R"({"layer": "Particles", "scale": [2, 20, 1], "MeshRenderer": {"m_mesh": "Quad",
            "m_material": {"shader": "Particle", "keywords": ["TEXTURED"], "_Color": "#00FF0080"}}})");
        Spawn(
            R"({"children": [{"template": "Sheet", "position": [-2, 0, 4]}, {"template": "Sheet", "position": [4, 0, 8]},
            {"position": [0, -10, 6], "scale": [20, 20, 1],
             "MeshRenderer": {"m_mesh": "Quad", "m_material": {"shader": "Scenery", "_Color": "#FF0000"}}}]})");
    }

    static IVec2 SizeOf(const char* a_global) {
        const auto texture = RenderSystem::Current().Globals().GetTexture(a_global);
        return texture ? texture->Size() : IVec2();
    }

    // A member initialiser spawns the camera before the constructor's body adds the sheets and the
    // wall. GetParam() must stay out of both, because the TEST_F cases share this fixture and have
    // no parameter.
    SceneObject& m_camera = Spawn(R"({
        "Camera": {"m_main": true, "m_clear": "Color", "m_backgroundColor": "#0000FF", "m_cullingMask": ["Default", "Particles"]},
        "CameraSettings": {"m_enablePostEffects": true, "m_depthLayerMask": ["Default"],
                           "m_enableOffScreenParticles": true, "m_particlesLayerMask": ["Particles"]}})");
};

TEST_P(RenderPath, EachTierDrawsTheSamePictureAtItsOwnSizes) {
    BecomeTier(GetParam().index);
    Step(2);
    EXPECT_EQ(SizeOf("_MainRenderTexture"), GetParam().scene);
    EXPECT_EQ(SizeOf("_OffScreenParticlesTexture").x, GetParam().particleWidth);
    // An alpha of 0x80 is about one half, so a sheet gives (0.5, 0.5, 0) over the red wall and (0,
    // 0.5, 0.5) over the blue background. At the lower right the wall must hide the farther sheet,
    // which fails if particles ignore the scene's depth.
    EXPECT_TRUE(WindowShows({0.5f, 0.75f}, Color{0, 0, 1, 1}));
    EXPECT_TRUE(WindowShows({0.23f, 0.25f}, Color{0.5f, 0.5f, 0, 1}));
    EXPECT_TRUE(WindowShows({0.77f, 0.25f}, Color{1, 0, 0, 1}));
    EXPECT_TRUE(WindowShows({0.77f, 0.75f}, Color{0, 0.5f, 0.5f, 1}));

    m_host.Resize({600, 400});
    Step(2);
    // The height stays at 540 on every tier although the window has only 400 lines, and the width
    // keeps the window's shape: 540 * 600 / 400 = 810.
    EXPECT_EQ(SizeOf("_MainRenderTexture"), IVec2(810, 540));
}

INSTANTIATE_TEST_SUITE_P(Tiers, RenderPath,
                         testing::Values(Tier{0, {864, 540}, 320}, Tier{1, {960, 600}, 640}, Tier{2, {1280, 800}, 640},
                                         Tier{3, {1280, 800}, 0}),
                         [](const auto& a_info) { return std::to_string(a_info.param.index); });

TEST_F(RenderPath, ASplatterLooksLikeWhatThrewItStaysForItsTimeAndARestartWipesIt) {
    RenderSystem::Current().SetDrawsFrames(false);
    Step(2);
    auto& settings = *m_camera.GetComponent<CameraSettings>();
    // The return type is written out because a deduced one would drop the reference and copy the
    // system.
    const auto splatter = [this](const char* a_name) -> const ParticleSystem& {
        return *m_camera.FindChild(std::string("PostEffectsCamera(Clone)/") + a_name)->GetComponent<ParticleSystem>();
    };
    const std::pair<ScreenSplat, const char*> cases[] = {{ScreenSplat::Water, "Water"}, {ScreenSplat::Mud, "Mud"}};
    for (const auto& [splat, shown] : cases) {
        settings.EmitMudSplatter(splat, 2.0f);
        RunFor(0.5);
        for (const char* system : {"Water", "Mud"}) {
            EXPECT_EQ(splatter(system).Particles().empty(), system != std::string_view(shown)) << system;
        }
        for (const auto& blot : splatter(shown).Particles()) EXPECT_NEAR(blot.lifetime, 2.0f, 0.201f);
        // By the check below, one second has passed since the splatter, while the shortest blot
        // lives about 1.8. An empty system is therefore due to the restart and not to age.
        settings.OnRestart();
        RunFor(0.5);
        EXPECT_TRUE(splatter(shown).Particles().empty()) << shown;
    }
}

TEST_F(RenderPath, WithoutASecondCameraTheSceneGoesStraightToTheWindow) {
    WriteAsset("resources/PostEffectsCamera.json", "{}");
    Step(2);
    EXPECT_TRUE(m_log.Take("has no camera"));
    EXPECT_TRUE(WindowShows({0.5f, 0.25f}, Color{1, 0, 0, 1}));
}

}  // namespace

using DeviceTiers = EngineTest;

TEST_F(DeviceTiers, SoftwareRenderersDrawAtTheMediumTier) {
    const std::pair<const char*, DeviceQuality::Quality> cases[] = {
        {"softpipe", DeviceQuality::Quality::Medium},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", DeviceQuality::Quality::Medium},
        {"Software Rasterizer", DeviceQuality::Quality::Medium},
        {"Google SwiftShader", DeviceQuality::Quality::Medium},
        {"Mali-400 MP", DeviceQuality::Quality::Low},
        {"NVIDIA GeForce RTX 3060", DeviceQuality::Quality::VeryHigh}};
    for (const auto& [chip, tier] : cases) {
        // Each name needs a fresh start, with the device installed before Create() picks the
        // quality from it.
        Restart();
        FixedDevice::Install().facts.graphics.name = chip;
        DeviceQuality::Create();
        EXPECT_EQ(DeviceQuality::GetQuality(), tier) << chip;
    }
}

TEST_F(DeviceTiers, EachTierHasTheKindsOfDrawOfItsOwnRacesMadeReady) {
    for (const auto tier : {DeviceQuality::Quality::Low, DeviceQuality::Quality::Medium, DeviceQuality::Quality::High,
                            DeviceQuality::Quality::VeryHigh}) {
        EXPECT_FALSE(Assets::Require<std::vector<DrawKind>>(DeviceQuality::RaceDrawKinds(tier))->empty())
            << EnumName(tier);
    }
    DeviceQuality::Create();
    RenderPreparation& preparation = RenderSystem::Current().Preparation();
    EXPECT_FALSE(preparation.IsDone()) << "the tier chosen at start-up";
    while (!preparation.IsDone()) preparation.Work(1.0);
    DeviceQuality::SetQuality(DeviceQuality::GetQuality());
    EXPECT_TRUE(preparation.IsDone()) << "the same tier again";
    // No work is done between the two changes, so Low's draw kinds are still queued when VeryHigh
    // arrives. The count below would come out too high if the queues were added together.
    DeviceQuality::SetQuality(DeviceQuality::Quality::Low);
    DeviceQuality::SetQuality(DeviceQuality::Quality::VeryHigh);
    EXPECT_EQ(
        preparation.Waiting(),
        Assets::Require<std::vector<DrawKind>>(DeviceQuality::RaceDrawKinds(DeviceQuality::Quality::VeryHigh))->size())
        << "another tier, in place of what the last one still had waiting";
}
