/*
 * Checks that rendering settings reach the shader globals and materials, and that they are taken
 * back again. Most tests change a setting, then read keywords, floats or weights from shared
 * global state, so a scene object must be destroyed and a frame stepped before its absence can be
 * seen. The last two cover GUIDs stored in a material and the bytes of a saved TGA image.
 */
#include <stdexcept>

#include "engine/render/RenderSystem.h"
#include "presentation/rendering/MaterialExtensions.h"
#include "presentation/rendering/SceneRenderSettings.h"
#include "presentation/rendering/ShaderLods.h"
#include "presentation/rendering/Texture2D_EncodeToTGA.h"
#include "presentation/rendering/reflections/ReflectionCubemapsManager.h"
#include "support/EngineTest.h"
#include "support/ReadBack.h"

namespace {

using ShaderSettings = EngineTest;

TEST_F(ShaderSettings, ALevelLeavesOnlyItsOwnKeywordOn) {
    const PropertyBlock& globals = RenderSystem::Current().Globals();
    // Level 5 has no keyword among the three, and it follows 1 to show that the old keyword is
    // switched off even when no other takes its place.
    for (const int level : {2, 1, 5, 0}) {
        ShaderLods::SetLod(level);
        for (const int other : {0, 1, 2})
            EXPECT_EQ(globals.IsKeywordEnabled(ShaderLods::GetLodKeyword(other)), other == level);
        EXPECT_EQ(globals.IsKeywordEnabled("PARTICLE_SHADING"), level == 2);
    }
}

TEST_F(ShaderSettings, ASceneRestoresTheFogItFoundAndGoesWithItsObject) {
    Fog& fog = RenderSystem::Current().Settings().fog;
    fog.enabled = true;
    SceneObject& object = Spawn(R"({"SceneRenderSettings": {"m_cloudCover": 0.5}})");
    // The fog is changed after the spawn without a frame between, so the true expected below can
    // only be the value noted when the settings object came up.
    fog.enabled = false;
    SceneRenderSettings::Instance()->OnRaceFinished();
    EXPECT_TRUE(fog.enabled);
    EXPECT_EQ(RenderSystem::Current().Globals().GetFloat("_CloudCover"), 0.0f);
    object.Destroy();
    Step();
    EXPECT_FALSE(SceneRenderSettings::HasInstance());
}

TEST_F(ShaderSettings, OnlyASceneThatHasCloudsOrBloomPaysForThem) {
    WriteAsset("Clouds.png", Bitmap({4, 4}).ToPng());
    const PropertyBlock& globals = RenderSystem::Current().Globals();
    // Clouds need both the switch and a texture, and the last two cases each lack one of them. The
    // first case leaves the bloom intensity out and still expects bloom, so the default is above
    // zero.
    const struct {
        const char* settings;
        bool clouds;
        bool bloom;
    } cases[] = {{R"({"m_enableCloudShadows": true, "m_cloudShadowTexture": "Clouds"})", true, true},
                 {R"({"m_enableCloudShadows": true, "m_bloomIntensity": 0})", false, false},
                 {R"({"m_cloudShadowTexture": "Clouds", "m_bloomIntensity": 0.5})", false, true}};
    for (const auto& [settings, clouds, bloom] : cases) {
        SceneObject& object = Spawn(std::string(R"({"SceneRenderSettings": )") + settings + "}");
        EXPECT_EQ(globals.IsKeywordEnabled("CLOUD_SHADOWS"), clouds) << settings;
        EXPECT_EQ(globals.IsKeywordEnabled("BLOOM"), bloom) << settings;
        object.Destroy();
        Step();
    }
}

TEST_F(ShaderSettings, CubemapsBlendByNearnessWithinTheirBoxes) {
    SceneObject& rooms = Spawn(R"({"children": [
        {"scale": [10, 10, 10], "ReflectionCubemap": {"m_fullInfluenceSize": [0, 10, 0]}},
        {"position": [4, 0, 0], "scale": [10, 10, 10], "ReflectionCubemap": {}}]})");
    ReflectionCubemapsManager::Load();
    ShaderLods::SetLod(ShaderLods::HighLod);
    // At x = 1 the point is 1/5 of the way from the first centre to its side and 3/5 from the
    // second. The expected share agrees with weighting 0.75 * 0.8 = 0.6 against 0.25 * 0.4 = 0.1,
    // or 6/7. A box's exact centre takes everything, even inside the other box. The point at z = 5
    // lies on the faces of both, which still counts as inside and must give equal halves.
    const struct {
        Vec3 position;
        int count;
        float first;
    } cases[] = {{{1, 0, 0}, 2, 0.857f},
                 {{0, 0, 0}, 1, 1.0f},
                 {{8, 0, 0}, 1, 1.0f},
                 {{2, 0, 5}, 2, 0.5f},
                 {{20, 0, 0}, 0, 0.0f}};
    for (const auto& [position, count, first] : cases) {
        const auto& active = ReflectionCubemapsManager::GetActiveReflections(position);
        EXPECT_EQ(active.Count, count) << position.x;
        // This is read even when the count is 0, so the first weight must be cleared along with
        // it.
        EXPECT_NEAR(active.Weights[0], first, 0.001f) << position.x;
    }
    ShaderLods::SetLod(ShaderLods::MidLod);
    EXPECT_EQ(ReflectionCubemapsManager::GetActiveReflections({1, 0, 0}).Count, 1);
    rooms.Destroy();
    Step();
    EXPECT_EQ(ReflectionCubemapsManager::GetActiveReflections({1, 0, 0}).Count, 0);
}

TEST_F(ShaderSettings, AMaterialKeepsItsGuidThroughABadOne) {
    Material material;
    EXPECT_EQ(MaterialExtensions::GetGuid(material, "_Id"), std::nullopt);
    MaterialExtensions::SetGuid(material, "_Id", "0123ABCD-0000-1111-2222-33334444FFFF");
    EXPECT_EQ(material.GetInt("_Id_2"), 0xABCD);
    // The second text goes wrong only at its last character. The digits have to be checked before
    // the first number is stored, or the GUID read back below would be partly overwritten.
    for (const char* bad : {"9999", "9999999999999999999999999999999g"}) {
        EXPECT_THROW(MaterialExtensions::SetGuid(material, "_Id", bad), std::invalid_argument);
    }
    // The GUID comes back in lower case and without its dashes.
    EXPECT_EQ(MaterialExtensions::GetGuid(material, "_Id"), "0123abcd00001111222233334444ffff");
}

TEST_F(ShaderSettings, ATgaFileHasItsHeaderAndBlueFirst) {
    Bitmap pixels({2, 1});
    std::ranges::copy(std::string_view("RGBArgba"), pixels.Bytes().begin());
    const Path file = m_assetFolder.Get() / "out.tga";
    Texture2D_EncodeToTGA::SaveToTGA(Texture(pixels), file);
    // The length of 18 is needed because the header contains zero bytes, at the first of which a
    // plain literal would end.
    EXPECT_EQ(ReadBack(file), std::string("\0\0\2\0\0\0\0\0\0\0\0\0\2\0\1\0\x20\x08", 18) + "BGRAbgra");
    EXPECT_THROW(Texture2D_EncodeToTGA::SaveToTGA(Texture(Bitmap({2, 1}, Bitmap::Channels::Gray)), file),
                 std::invalid_argument);
}

}  // namespace
