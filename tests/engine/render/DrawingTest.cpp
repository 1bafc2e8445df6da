/*
 * Draws small scenes into a 64 by 64 window and reads back what the window shows, along with the
 * renderer's counts of draw calls, triangles and presents. Most fixtures start with an
 * orthographic camera over a blue background, so a point at -1 to 1 in the scene falls at 0 to 1
 * in the window, and blue means that nothing was drawn there. Changes to the scene take effect in
 * the picture with the next Step, which is why steps separate each change from its check. Further
 * tests feed hand-made glTF files to the model reader, and the last fixture looks at which frames
 * are drawn at all.
 */
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/geometry/GltfReader.h"
#include "engine/render/particles/ParticleRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/pipeline/RenderPreparation.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/scene/Scenes.h"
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
    // The shader and the colour are pasted into the JSON as they are, so neither may hold a quote
    // or a backslash. The quad is one unit wide about a_position: at (0.5, 0.5) it covers 0 to 1
    // in the scene, and 0.5 to 1 in the window.
    SceneObject& AddQuad(Vec3 a_position, const std::string& a_shader, const std::string& a_color) {
        SceneObject& quad = Spawn(R"({"MeshRenderer": {"m_mesh": "Quad", "m_material": {"shader": ")" + a_shader +
                                  R"(", "_Color": ")" + a_color + R"("}}})");
        quad.GetTransform().SetPosition(a_position);
        return quad;
    }

    // Members are initialised after the base class, so the engine is already up when this spawns
    // the camera. The reference is of no use once a test has restarted the engine or destroyed the
    // camera.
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
    // This point is at -0.06 in the scene, just outside the red quad, which starts at 0, and
    // inside the green one, which starts at -0.25.
    EXPECT_TRUE(WindowShows({0.47f, 0.47f}, k_pureGreen));
    // Green goes first, half over blue, for (0, 0.5, 0.5); red then goes half over that, for (0.5,
    // 0.25, 0.25). The other order would give (0.25, 0.5, 0.25).
    EXPECT_TRUE(WindowShows({0.2f, 0.2f}, Color{0.5f, 0.25f, 0.25f, 1}));
    EXPECT_TRUE(WindowShows({0.1f, 0.9f}, k_pureBlue)) << "a back is not drawn";
}

TEST_F(Drawing, StackedCamerasDrawTheirOwnLayersInOrder) {
    AddQuad({0, 0, 2}, "Scenery", "#FF0000");
    AddQuad({0.4f, 0, 9}, "Scenery", "#00FF00").SetLayer(1);
    m_camera.SetCullingMask(LayerMask::Only(0));
    Camera& above = AddCamera();
    above.SetCullingMask(LayerMask::Only(1));
    // Only the depth is cleared, so the first camera's picture stays, while the green quad at a
    // distance of 9 is not hidden by the red one at 2.
    above.SetClear(Camera::Clear::Depth);
    above.SetOrder(1.0f);
    Step();
    EXPECT_TRUE(WindowShows({0.3f, 0.5f}, k_pureRed));
    EXPECT_TRUE(WindowShows({0.6f, 0.5f}, k_pureGreen));

    // Now this camera goes first, and the other then wipes the whole window blue. Red covers the
    // overlap at 0.6, and at 0.85, where there was only green, the wipe is what remains.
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
    // A quad is two triangles. Comparing with an earlier frame leaves out whatever else the frame
    // counts.
    EXPECT_EQ(RenderSystem::Current().GetStatistics().triangles, withQuad - 2);
}

TEST_F(Drawing, AReleasedTextureIsNotLentAgainBeforeTheFrameEnds) {
    RenderTexturePool& pool = RenderSystem::Current().TemporaryTextures();
    const auto first = pool.Take({.size = {8, 8}});
    pool.Release(first);
    EXPECT_NE(pool.Take({.size = {8, 8}}), first);
    Step();
    // The second texture was never given back, so the first is the one that is free now that a
    // frame has passed.
    EXPECT_EQ(pool.Take({.size = {8, 8}}), first);
}

TEST_F(Drawing, EveryShaderCompilesWithAndWithoutItsOptions) {
    std::vector<Asset<Material>> materials;
    for (const std::string& address : Assets::List("shaders", ".glsl")) {
        // Addresses with "include/" in them are left out, as they are not shaders to make a
        // material of. For the others, what follows the first slash is the shader's name:
        // "shaders/Road" gives "Road".
        if (address.find("include/") == std::string::npos)
            materials.push_back(Material::Create(address.substr(address.find('/') + 1)));
    }
    // An empty or badly filtered list would let the loops below pass without compiling anything.
    ASSERT_GT(materials.size(), 10u);
    const std::vector<std::vector<std::string>> options{{},
                                                        {"SHADER_LOD_2", "PARTICLE_SHADING", "DEPTH_RENDERED",
                                                         "TEXTURED", "METALLIC_PAINT", "REFLECTION_CUBEMAP_BLEND"}};
    // The empty set has to come first: keywords are switched on and never off again, so after the
    // second set no material would be left without them.
    for (const auto& keywords : options) {
        for (const auto& material : materials) {
            for (const std::string& keyword : keywords) material->SetKeyword(keyword, true);
            RenderSystem::Current().Blit(nullptr, nullptr, material.get());
        }
    }
    EXPECT_EQ(m_log.TakeErrors(), std::vector<std::string>{});
}

TEST_F(Drawing, WhatIsPreparedAheadIsWhatAFrameWouldDraw) {
    // A solid thing, a blended one with a grey picture whose width is not a power of two, and a camera drawing into a
    // texture with levels that another thing shows.
    const auto drawScene = [this] {
        AddQuad({0.5f, 0.5f, 2}, "Scenery", "#FF0000");
        auto& sprite = *AddQuad({-0.5f, -0.5f, 2}, "Sprite", "#00FF0080").GetComponent<MeshRenderer>();
        sprite.OwnMaterial()->SetTexture("_MainTex", std::make_shared<Texture>(Bitmap({3, 4}, Bitmap::Channels::Gray)));
        auto target =
            std::make_shared<RenderTexture>(RenderTexture::Options{.size = {8, 8}, .depthBits = 24, .mipMaps = true});
        Camera& inner = AddCamera();
        inner.SetTarget(target);
        inner.SetOrder(-1.0f);
        // The screen on layer 1 shows this camera's own target, so the camera must not see it; it
        // would be reading the texture that it is drawing into.
        inner.SetCullingMask(LayerMask::Only(0));
        SceneObject& screen = AddQuad({0.5f, -0.5f, 2}, "Sprite", "#FFFFFF");
        screen.SetLayer(1);
        screen.GetComponent<MeshRenderer>()->OwnMaterial()->SetTexture("_MainTex", target);
        Step();
    };
    drawScene();
    const std::span<const DrawKind> seen = RenderSystem::Current().Backend().DrawnKinds();
    // The span only looks into the backend's list, and the kinds are needed after the restart, so
    // they are copied.
    const std::vector<DrawKind> drawn(seen.begin(), seen.end());
    ASSERT_GE(drawn.size(), 3u);
    // The kinds that are prepared below are these, read back from JSON, so a field lost in writing
    // would also show as a kind built in a frame.
    const auto kinds = FromJson<std::vector<DrawKind>>(ToJson(drawn), "the kinds");
    ASSERT_EQ(kinds, drawn) << "they read back as they were written";

    // Nothing was prepared in this first run, so each kind had to be built by the frame that drew
    // it. This is the number that has to fall to zero after the preparation.
    EXPECT_EQ(RenderSystem::Current().Backend().KindsBuiltInFrames(), drawn.size());

    Restart();
    RenderSystem& renderer = RenderSystem::Current();
    renderer.Preparation().Add(kinds);
    while (!renderer.Preparation().IsDone()) renderer.Prepare(1.0);
    EXPECT_TRUE(renderer.Backend().DrawnKinds().empty()) << "no frame has drawn them";
    // The fixture's camera went with the restart, so the scene needs another before it is drawn
    // again.
    AddCamera();
    drawScene();
    EXPECT_EQ(renderer.Backend().DrawnKinds().size(), drawn.size());
    EXPECT_EQ(renderer.Backend().KindsBuiltInFrames(), 0u) << "the frame drew only what was made ready";
}

TEST_F(Drawing, AListedKindThatTheShadersNoLongerHaveIsAnErrorThatSaysWhere) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shader": "Sceneryy"})", "there is no shader \"Sceneryy\""},
        {R"({"shader": "Scenery", "pass": 1})", "\"Scenery\" has no pass 1"},
        {R"({"shader": "Scenery", "keywords": ["LIGHT_MAPS"]})", "\"Scenery\" has no keyword \"LIGHT_MAPS\""},
    };
    for (const auto& [bad, reason] : cases) {
        // The first entry is a good one, so the "[1]" looked for below shows that the message
        // counts to the entry at fault. The doubled braces are Format's way of writing a single
        // one; those in the inserted text are left alone.
        const Json list = Json::Parse(Format(R"([{{"shader": "Scenery", "keywords": ["LIGHT_MAP"]}}, {0}])", bad));
        try {
            FromJson<std::vector<DrawKind>>(list, "Kinds.json");
            ADD_FAILURE() << bad;
        } catch (const DataError& error) {
            const std::string_view what = error.what();
            EXPECT_NE(what.find("Kinds.json"), std::string_view::npos) << what;
            EXPECT_NE(what.find("[1]"), std::string_view::npos) << what;
            EXPECT_NE(what.find(reason), std::string_view::npos) << what;
        }
    }
}

TEST_F(Drawing, AThingsFirstFrameDrawsNoMoreThanItsLaterOnes) {
    // One in view, and one behind the camera that no frame draws.
    AddQuad({0, 0, 2}, "Scenery", "#FF0000");
    AddQuad({0, 0, -2}, "Sprite", "#00FF00");
    const auto drawCalls = [this] {
        Step();
        return RenderSystem::Current().GetStatistics().drawCalls;
    };
    // If a program were made ready by drawing its object once more, the first frame would count
    // more calls than the second. The quad behind the camera would add one too, if it were drawn
    // for that purpose.
    const int first = drawCalls();
    EXPECT_EQ(first, drawCalls()) << "its programs are made ready ahead, not by drawing it twice";
}

TEST_F(Drawing, APreparedShaderStaysLoadedUntilItsMaterialsHoldItAndThenGoesWithThem) {
    RenderSystem& renderer = RenderSystem::Current();
    const DrawKind kind{.shader = "Water", .window = false, .depthBits = 24};
    renderer.Preparation().Add(std::span(&kind, 1));
    renderer.Prepare(1.0);
    // Only a weak pointer is kept, because a shared one would hold the shader itself and neither
    // check below would mean anything.
    std::weak_ptr<Shader> water = Shader::Find("Water");
    Step();
    ASSERT_FALSE(water.expired()) << "nothing else holds it yet";

    SceneObject& quad = AddQuad({0, 0, 2}, "Water", "#FFFFFF");
    // The quad has to be drawn once before it goes: from then on its material is what holds the
    // shader, and the preparation no longer does.
    Step();
    quad.Destroy();
    Step(2);
    EXPECT_TRUE(water.expired()) << "what the driver built for it goes with the scenery that used it";
}

/// A driver that takes this long to build each program, at its first draw.
class SlowDriver final : public RenderBackend {
public:
    static constexpr std::chrono::milliseconds k_build{300};

    void Draw(const DrawItem&, const Shader&, const PropertyBlock&) override {
        // The sleep is in Draw because that is where the preparation makes a program ready, so
        // each draw costs a full build.
        std::this_thread::sleep_for(k_build);
        ++m_draws;
    }
    int Draws() const { return m_draws; }

private:
    int m_draws = 0;
};

TEST_F(Drawing, AKindIsNotBegunThatWouldOutlastTheWaitLendingTheTimeWhoeverLendsAFrameOfIt) {
    SlowDriver driver;
    RenderPreparation preparation(driver);
    // The four kinds are equal, and each still counts as one to build.
    const std::vector<DrawKind> kinds(4, DrawKind{.shader = "Scenery"});
    preparation.Add(kinds);
    const auto waitEnd = std::chrono::steady_clock::now() + 1.5 * SlowDriver::k_build;
    // The wait is 450 ms and a build takes 300 ms. The first fits; a second would end at 600 ms,
    // so it is not begun, although a whole second was lent.
    preparation.Work(1.0, std::chrono::duration<double>(1.5 * SlowDriver::k_build).count());
    EXPECT_EQ(driver.Draws(), 1) << "a second would end after the wait, by the time the first took";
    preparation.Work(1.0);
    EXPECT_EQ(driver.Draws(), 1) << "a screen with no wait of its own lends a frame within that wait";

    std::this_thread::sleep_until(waitEnd);
    // A wait that has run out does not free the preparation by itself: neither this call, which
    // lends no wait, nor the next one draws anything until EndWait is called.
    preparation.Work(1.0, 0.0);
    preparation.Work(1.0);
    EXPECT_EQ(driver.Draws(), 1) << "in the frame that the wait's end falls in, its lender is about to go on";
    preparation.EndWait();
    // The three kinds that are left take 900 ms, which just fits into the second that is lent.
    preparation.Work(1.0);
    EXPECT_TRUE(preparation.IsDone()) << "after the wait, the time lent is the frame's";
    EXPECT_EQ(driver.Draws(), 4);
}

/// A driver that keeps the side of each picture that it is given to draw with.
class SidesDriver final : public RenderBackend {
public:
    // A draw whose material has no "_MainTex" adds nothing, so the sides line up with the kinds
    // only as long as each kind is textured.
    void Draw(const DrawItem& a_item, const Shader&, const PropertyBlock&) override {
        if (const Asset<Texture> texture = a_item.material->GetTexture("_MainTex")) sides.push_back(texture->Size());
    }
    std::vector<IVec2> sides;
};

TEST_F(Drawing, APictureDrawnAheadForAKindWithLevelsHasMoreThanOne) {
    SidesDriver driver;
    RenderPreparation preparation(driver);
    std::vector<DrawKind> kinds;
    for (const bool powerOfTwo : {true, false}) {
        for (const bool levels : {true, false}) {
            const TextureKind texture{
                .name = "_MainTex", .wideByPowerOfTwo = powerOfTwo, .highByPowerOfTwo = powerOfTwo, .levels = levels};
            kinds.push_back({.shader = "Sprite", .textured = true, .textures = {texture}});
        }
    }
    preparation.Add(kinds);
    // A minute is far more than the work needs, so the time lent does not decide how many kinds
    // are drawn.
    preparation.Work(60.0);
    ASSERT_EQ(driver.sides.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const IVec2 side = driver.sides[i];
        const bool powerOfTwo = kinds[i].textures[0].wideByPowerOfTwo;
        EXPECT_EQ(std::has_single_bit(static_cast<unsigned>(side.x)), powerOfTwo) << i;
        EXPECT_EQ(std::has_single_bit(static_cast<unsigned>(side.y)), powerOfTwo) << i;
        // One is a power of two as well, so a picture of a single pixel would pass the two checks
        // above. It would have no second level for a kind with levels to sample.
        EXPECT_GT(std::max(side.x, side.y), 1) << i << ": a single pixel has one level however it is sampled";
    }
}

TEST_F(Drawing, LikeThingsThatShareAMaterialAreDrawnAtOnce) {
    WriteAsset("materials/Red.json", R"({"shader": "Scenery", "_Color": "#FF0000"})");
    Step(2);
    const RenderSystem::Statistics empty = RenderSystem::Current().GetStatistics();
    for (int i = 0; i < 8; ++i) {
        // The material is given by its address, not written out in place, so that the eight quads
        // share one.
        Transform& quad =
            Spawn(R"({"MeshRenderer": {"m_mesh": "Quad", "m_material": "materials/Red"}})").GetTransform();
        // The centres run from -0.875 to 0.875 in steps of 0.25, and each quad is 0.2 wide. That
        // leaves gaps of 0.05, the first of them about -0.75, or 0.125 in the window.
        quad.SetPosition({-0.875f + 0.25f * static_cast<float>(i), 0, 2});
        quad.SetLocalScale(Vec3(0.2f));
    }
    Step(2);
    const RenderSystem::Statistics full = RenderSystem::Current().GetStatistics();
    // Eight quads of two triangles make sixteen, all in one further call.
    EXPECT_EQ(full.drawCalls, empty.drawCalls + 1);
    EXPECT_EQ(full.triangles, empty.triangles + 16);
    EXPECT_TRUE(WindowShows({0.0625f, 0.5f}, k_pureRed));
    EXPECT_TRUE(WindowShows({0.9375f, 0.5f}, k_pureRed));
    EXPECT_TRUE(WindowShows({0.125f, 0.5f}, k_pureBlue)) << "each keeps its own place";
}

TEST_F(Drawing, FogVeilsTheDistanceAndTheSunLightsWhatFacesIt) {
    RenderSettings& settings = RenderSystem::Current().Settings();
    settings.fog = {.enabled = true, .color = k_pureGreen, .mode = Fog::Mode::Linear, .start = 10, .end = 40};
    // Without ambient light, what the sun does not reach is black, which the last check relies on.
    settings.ambientSky = settings.ambientGround = k_black;
    AddQuad({-0.5f, 0, 5}, "Scenery", "#FF0000");
    AddQuad({0.5f, 0, 25}, "Scenery", "#FF0000");
    Step();
    EXPECT_TRUE(WindowShows({0.25f, 0.5f}, k_pureRed));
    // The quad stands at 25, and (25 - 10) / (40 - 10) is 0.5, so red and the green of the fog
    // count half each. The quad at 5 is nearer than the fog's start and stays pure red.
    EXPECT_TRUE(WindowShows({0.75f, 0.5f}, Color{0.5f, 0.5f, 0, 1})) << "half way into the fog";

    settings.fog.enabled = false;
    AddQuad({0, 0.5f, 3}, "Lit", "#FFFFFF");
    Light& sun = *Spawn(R"({"Light": {"m_color": "#FFFFFF", "m_intensity": 1}})").GetComponent<Light>();
    Step();
    const float lit = std::sqrt(0.85f);
    EXPECT_TRUE(WindowShows({0.5f, 0.75f}, Color{lit, lit, lit, 1})) << "face on";
    sun.GetTransform().SetRotation(Yaw(180.0f));
    Step();
    EXPECT_TRUE(WindowShows({0.5f, 0.75f}, k_black)) << "from behind";
}

TEST_F(Drawing, AViewThatSeesOnlySkyOfOneColourIsWipedWithItInsteadOfDrawingTheSky) {
    // The fixture's camera would wipe and draw the window as well, and would add to the counts.
    // From here on m_camera refers to an object that is being destroyed.
    m_camera.Object().Destroy();
    Camera& camera = *Spawn(R"({"Camera": {"m_fieldOfView": 40, "m_clear": "Sky"}})").GetComponent<Camera>();
    const Asset<Material> sky = Material::Create("Sky");
    sky->SetColor("_ZenithColor", k_pureBlue);
    sky->SetColor("_HorizonColor", k_pureGreen);
    sky->SetColor("_GroundColor", k_pureGreen);
    RenderSystem::Current().Settings().sky = sky;
    struct Case {
        float pitch;  // degrees down
        Color horizon;
        bool drawsSky;
    };
    // The view reaches 20 degrees to either side of its middle. Looking 45 down, it sees from 25
    // to 65 below the horizon, all of it green in the first case. Looking 15 down, it sees 5
    // degrees above the horizon, where blue comes in. In the third case the ground no longer has
    // the horizon's colour, so the sky has to be drawn.
    for (const auto& [pitch, horizon, drawsSky] :
         {Case{45, k_pureGreen, false}, Case{15, k_pureGreen, true}, Case{45, k_pureRed, true}}) {
        SCOPED_TRACE(Format("looking {0} degrees down", pitch));
        sky->SetColor("_HorizonColor", horizon);
        camera.GetTransform().SetRotation(FromEuler({pitch, 0, 0}));
        Step();
        EXPECT_EQ(RenderSystem::Current().GetStatistics().drawCalls, drawsSky ? 1 : 0);
        EXPECT_TRUE(WindowShows({0.5f, 0.05f}, k_pureGreen)) << "below the horizon the sky is its ground colour";
        if (pitch < 20) EXPECT_FALSE(WindowShows({0.5f, 0.95f}, k_pureGreen)) << "above it, it is not";
    }
}

TEST_F(Drawing, ALineIsDrawnAlongItsPointsAtItsWidth) {
    Spawn(R"({"LineRenderer": {"m_positions": [[-0.5, 0, 2], [0.5, 0, 2]], "m_width": 0.25,
                               "m_material": {"shader": "Sprite"}}})");
    Step();
    // The line covers 0.25 to 0.75 across the window. Its width of 0.25 is an eighth of the view,
    // so it covers 0.4375 to 0.5625 upwards: 0.53 is on it and 0.6 is not, and 0.85 lies past its
    // end.
    EXPECT_TRUE(WindowShows({0.5f, 0.5f}, Color32()));
    EXPECT_TRUE(WindowShows({0.3f, 0.53f}, Color32()));
    EXPECT_TRUE(WindowShows({0.5f, 0.6f}, k_pureBlue));
    EXPECT_TRUE(WindowShows({0.85f, 0.5f}, k_pureBlue));
}

TEST_F(Drawing, ASpriteShowsWhatAnotherCameraDrewIntoATexture) {
    // Scaled by four, the quad fills the painter's whole view, so the canvas is red to its edges.
    AddQuad({0, 0, 2}, "Scenery", "#FF0000").GetTransform().SetLocalScale(Vec3(4.0f));
    Camera& painter = AddCamera();
    painter.SetCullingMask(LayerMask::Only(0));
    painter.SetOrder(-1.0f);
    const auto canvas = std::make_shared<RenderTexture>(RenderTexture::Options{.size = {16, 16}, .depthBits = 16});
    painter.SetTarget(canvas);
    // The window's camera must not see the red quad itself, or red would appear without the
    // texture having been read.
    m_camera.SetCullingMask(LayerMask::Only(1));

    auto& sprite = Spawn<SpriteRenderer>();
    sprite.SetSprite(std::make_shared<Sprite>(canvas));
    sprite.SetColor(Color{1, 1, 1, 0.5f});
    sprite.Object().SetLayer(1);
    sprite.GetTransform().SetPosition({0, 0, 2});
    sprite.GetTransform().SetLocalScale(Vec3(10.0f));  // 16 pixels at 100 a unit, 1.6 across
    Step();
    EXPECT_TRUE(WindowShows({0.5f, 0.5f}, Color{0.5f, 0, 0.5f, 1})) << "red, half over blue";
    EXPECT_TRUE(WindowShows({0.05f, 0.05f}, k_pureBlue));
    // The sprite covers 0.1 to 0.9 of the window, so this point lies just inside its corner and
    // the one before it just outside.
    EXPECT_TRUE(WindowShows({0.85f, 0.85f}, Color{0.5f, 0, 0.5f, 1}));
}

Asset<Texture> Plain(Color32 a_color) {
    // With a single pixel, the colour is the same whatever the texture coordinates are, and these
    // panels are given none.
    Bitmap pixel({1, 1});
    pixel.Set(0, 0, a_color);
    return std::make_shared<Texture>(std::move(pixel));
}

/// A quad at z 2 from the first corner to the second, in one vertex colour.
void AddPanel(Geometry& a_geometry, Vec2 a_from, Vec2 a_to, Color32 a_color) {
    const auto corner = [&](float a_x, float a_y) { return Vertex{.position = {a_x, a_y, 2}, .color = a_color}; };
    // The corners go clockwise from the top left as the camera sees them, which is the side that
    // is drawn.
    a_geometry.AddQuad(corner(a_from.x, a_to.y), corner(a_to.x, a_to.y), corner(a_to.x, a_from.y),
                       corner(a_from.x, a_from.y));
}

TEST_F(Drawing, TheRoadPaintsItsSurfacesByVertexColourAndTheVergeFadesByAlpha) {
    Geometry road;
    // The vertex colour chooses the surface: black keeps "_MainTex", red brings in "_BlendTexA"
    // and green "_BlendTexB". The textures have other colours than the vertices that choose them,
    // so a vertex colour drawn as it is would be noticed.
    AddPanel(road, {-1, -1}, {-0.4f, 0}, Color32(Color{0, 0, 0, 0}));
    AddPanel(road, {-0.3f, -1}, {0.3f, 0}, Color32(k_pureRed));
    AddPanel(road, {0.4f, -1}, {1, 0}, Color32(k_pureGreen));
    const auto surfaces = Material::Create("Road");
    surfaces->SetTexture("_MainTex", Plain(k_pureRed));
    surfaces->SetTexture("_BlendTexA", Plain(k_pureGreen));
    surfaces->SetTexture("_BlendTexB", Plain(k_white));
    auto& renderer = Spawn<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(std::move(road)));
    renderer.SetSharedMaterial(surfaces);

    Geometry verge;
    AddPanel(verge, {-1, 0.2f}, {1, 1}, Color32(Color{1, 1, 1, 0.25f}));
    auto& fading = Spawn<MeshRenderer>();
    fading.SetMesh(std::make_shared<Mesh>(std::move(verge)));
    fading.SetSharedMaterial(Material::Create("Run Off"));
    Step();
    EXPECT_TRUE(WindowShows({0.15f, 0.25f}, k_pureRed)) << "slot 0";
    EXPECT_TRUE(WindowShows({0.5f, 0.25f}, k_pureGreen)) << "slot 1";
    EXPECT_TRUE(WindowShows({0.85f, 0.25f}, k_white)) << "slot 2";
    // A vertex alpha of 0.25 comes out as half cover here: white half over blue is (0.5, 0.5, 1).
    EXPECT_TRUE(WindowShows({0.5f, 0.8f}, Color{0.5f, 0.5f, 1, 1})) << "half of the verge";
}

/// A binary glTF file of the given JSON and the bytes of its buffer.
std::string BinaryGltf(const std::string& a_json, const std::string& a_bin) {
    std::string paddedJson = a_json;
    // A chunk's length has to be a multiple of four, so 5 bytes become 8 and 8 stay 8. Spaces are
    // what JSON may be padded with. a_bin gets no such padding, so callers pass a length that is a
    // multiple of four already.
    paddedJson.resize((a_json.size() + 3) / 4 * 4, ' ');
    std::string file;
    const auto putWord = [&file](std::uint32_t a_word) {
        // The word is written in the machine's own byte order, which is the format's only on a
        // little-endian machine.
        file.append(reinterpret_cast<const char*>(&a_word), sizeof(a_word));
    };
    putWord(0x46546C67);
    putWord(2);
    // The whole length takes in the file's header of 12 bytes and, before each of the two chunks,
    // 8 bytes for its length and type.
    putWord(static_cast<std::uint32_t>(12 + 8 + paddedJson.size() + 8 + a_bin.size()));
    putWord(static_cast<std::uint32_t>(paddedJson.size()));
    putWord(0x4E4F534A);
    file += paddedJson;
    putWord(static_cast<std::uint32_t>(a_bin.size()));
    putWord(0x004E4942);
    return file + a_bin;
}

template <class T>
void Put(std::string& a_bytes, const T& a_value) {
    // The value's bytes are copied as they lie in memory, so T has to be a plain type, and its
    // size decides how far the buffer grows: a float adds four bytes and a std::uint16_t two.
    a_bytes.append(reinterpret_cast<const char*>(&a_value), sizeof(a_value));
}

/// A binary glTF file of one mesh with two primitives that share three corners; the first is coloured.
std::string TwoPartModel(const std::string& a_buffers = R"([{"byteLength": 92}])") {
    const std::string json = R"({"asset": {"version": "2.0"}, "buffers": )" + a_buffers + R"(,
        "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 48},
                        {"buffer": 0, "byteOffset": 84, "byteLength": 6}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC4"},
                      {"bufferView": 2, "componentType": 5123, "count": 3, "type": "SCALAR"}],
        "materials": [{"name": "Paint", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}, {"name": "Glass"}],
        "meshes": [{"name": "Body", "primitives": [
            {"attributes": {"POSITION": 0, "COLOR_0": 1}, "indices": 2, "material": 0},
            {"attributes": {"POSITION": 0}, "indices": 2, "material": 1}]}],
        "nodes": [{"name": "Car {\"buffers\": [{\"", "mesh": 0, "translation": [2, 0, 0]}], "scenes": [{"nodes": [0]}]})";
    // The buffer follows the views in the JSON: three positions of 12 bytes, three colours of 16
    // and the indices from byte 84. A change to one of them moves the offsets and the length of 92
    // as well.
    std::string bin;
    for (const float number : {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f}) Put(bin, number);
    for (int corner = 0; corner < 3; ++corner) {
        for (const float number : {0.5f, 0.0f, 1.0f, 1.0f}) Put(bin, number);
    }
    // Three indices are used; the fourth fills the buffer from 90 bytes up to 92. The loop's type
    // matters, since Put writes as many bytes as it has.
    for (const std::uint16_t index : {0, 1, 2, 0}) Put(bin, index);
    return BinaryGltf(json, bin);
}

TEST(GltfModel, KeepsEachPrimitiveAsASubmeshWithItsMaterialAndColours) {
    const Model model = ReadGltf(TwoPartModel(), "Car.glb");
    ASSERT_EQ(model.parts.size(), 1u);
    const Model::Part& body = model.parts[0];
    EXPECT_EQ(body.name, "Body");
    ASSERT_EQ(body.surfaces.size(), 2u);
    EXPECT_EQ(body.surfaces[0].material, "Paint");
    EXPECT_NEAR(body.surfaces[0].color.r, 1.0f, 1e-5f);
    EXPECT_EQ(body.surfaces[0].color.g, 0.0f);
    EXPECT_EQ(body.surfaces[1].material, "Glass");

    // Without texture coordinates or normals, the vertices wait in a smaller form until they are asked for.
    EXPECT_EQ(body.mesh->VertexCount(), 6u);
    // The bounds and the corners are taken before Get is called, as Get turns the vertices into
    // their full form and the smaller one could not be compared with it afterwards.
    const Bounds compactBounds = body.mesh->GetBounds();
    std::vector<Vec3> corners;
    body.mesh->ForEachCorner([&corners](Vec3 a_corner) { corners.push_back(a_corner); });
    const Geometry& geometry = body.mesh->Get();
    ASSERT_EQ(corners.size(), geometry.indices.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        EXPECT_EQ(corners[i], geometry.vertices[geometry.indices[i]].position);
    EXPECT_EQ(Mesh(geometry).GetBounds().min, compactBounds.min);
    EXPECT_EQ(Mesh(geometry).GetBounds().max, compactBounds.max);
    ASSERT_EQ(body.mesh->SubmeshCount(), 2);
    ASSERT_EQ(geometry.vertices.size(), 6u);
    EXPECT_EQ(body.mesh->GetSubmesh(1).firstIndex, 3u);
    // The second primitive's own 0, 1, 2 become 3, 4, 5 behind the first's three vertices.
    // Mirroring x turns a triangle's face round, so two corners change places, giving 3, 5, 4.
    EXPECT_EQ(geometry.indices[4], 5u) << "the second's corners follow the first's, turned to face the same way";
    EXPECT_EQ(geometry.vertices[1].position, Vec3(-1, 0, 0)) << "x is mirrored";
    const Color32 color = geometry.vertices[0].color;
    EXPECT_NEAR(color.r, 188, 1) << "linear colours are turned to the screen's";
    EXPECT_EQ(color.g, 0);
    EXPECT_EQ(geometry.vertices[3].color, Color32()) << "an uncoloured primitive is white";
    for (const Vertex& vertex : geometry.vertices) {
        EXPECT_FLOAT_EQ(std::abs(vertex.normal.z), 1.0f) << "made from the corners";
    }
    ASSERT_EQ(model.nodes.size(), 1u);
    EXPECT_EQ(model.nodes[0].position, Vec3(-2, 0, 0));
    // The name looks like the start of a list of buffers, which would mislead a reader that
    // searched the JSON's text without regard to quotes.
    EXPECT_EQ(model.nodes[0].name, R"(Car {"buffers": [{")") << "what a text holds is only text";
}

TEST(GltfModel, RefusesADamagedFileAndABufferThatItDoesNotHold) {
    std::string wrongKind = TwoPartModel();
    wrongKind[0] = 'x';
    std::string binaryTooLong = TwoPartModel();
    std::uint32_t jsonLength = 0;
    std::memcpy(&jsonLength, binaryTooLong.data() + 12, sizeof(jsonLength));
    // The JSON's length is at byte 12 and its text starts at 20, so the binary chunk's length
    // stands right behind that text. Setting its second byte to 1 adds 256, which makes 92 into
    // 348, more than the file holds.
    binaryTooLong[20 + jsonLength + 1] = 1;
    const std::pair<std::string, std::string_view> cases[] = {
        {TwoPartModel().substr(0, 40), "cut short"},
        {wrongKind, "not a binary glTF file"},
        {binaryTooLong, "a binary chunk longer than the file"},
        {TwoPartModel(R"([{"byteLength": 96}])"), "a buffer longer than the binary chunk"},
        {TwoPartModel(R"([{"byteLength": 92, "uri": "Car.bin"}])"), "a buffer in another file"}};
    // The second text of each case is only printed when nothing is thrown; the error's own message
    // is not compared with it.
    for (const auto& [file, fault] : cases) EXPECT_THROW(ReadGltf(file, "Car.glb"), DataError) << fault;
}

TEST(GltfModel, MeshesReadInTurnEachFindTheBytesThatTheyShare) {
    // The file's bytes are handed back as the meshes are built, a page at a time: each run of corners here spans
    // several pages. The first mesh reads the second run, and the first as its normals; the second reads both.
    constexpr int k_corners = 3 * 1024;
    std::string bin;
    for (const float run : {1.0f, 2.0f}) {
        for (int corner = 0; corner < k_corners; ++corner) {
            // x tells the run and y the corner, so a vertex read from the wrong place shows where
            // it came from.
            for (const float number : {run, static_cast<float>(corner), 0.0f}) Put(bin, number);
        }
    }
    const std::string view = R"({"buffer": 0, "byteOffset": OFFSET, "byteLength": 36864})";
    // The JSON is full of braces, so the offset is put in by replacing a word. A run is 3072
    // corners of 12 bytes, or 36864 bytes, which is where the second one starts.
    const auto viewAt = [&view](int a_offset) {
        std::string text = view;
        return text.replace(text.find("OFFSET"), 6, std::to_string(a_offset));
    };
    const std::string json = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 73728}],
        "bufferViews": [)" + viewAt(0) +
                             ", " + viewAt(36864) + R"(],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3072, "type": "VEC3"},
                      {"bufferView": 1, "componentType": 5126, "count": 3072, "type": "VEC3"}],
        "meshes": [{"name": "Second", "primitives": [{"attributes": {"POSITION": 1, "NORMAL": 0}}]},
                   {"name": "Both", "primitives": [{"attributes": {"POSITION": 0}}, {"attributes": {"POSITION": 1}}]}],
        "nodes": [], "scenes": [{"nodes": []}]})";
    const Model model = ReadGltf(BinaryGltf(json, bin), "Runs.glb");
    // No node uses either mesh, and both are still read as parts.
    ASSERT_EQ(model.parts.size(), 2u);
    const Geometry& second = model.parts[0].mesh->Get();
    const Geometry& both = model.parts[1].mesh->Get();
    ASSERT_EQ(second.vertices.size(), std::size_t{k_corners});
    ASSERT_EQ(both.vertices.size(), std::size_t{2 * k_corners});
    // The first and last corners of the runs are compared, as bytes handed back too early would be
    // missed at the ends. x is the run's number, mirrored.
    for (const auto& [vertex, position] : {std::pair{second.vertices.back(), Vec3(-2, k_corners - 1, 0)},
                                           std::pair{both.vertices.front(), Vec3(-1, 0, 0)},
                                           std::pair{both.vertices[k_corners - 1], Vec3(-1, k_corners - 1, 0)},
                                           std::pair{both.vertices.back(), Vec3(-2, k_corners - 1, 0)}}) {
        EXPECT_EQ(vertex.position, position);
    }
    EXPECT_EQ(model.parts[1].mesh->GetBounds().min, Vec3(-2, 0, 0));
    EXPECT_EQ(second.vertices[5].normal, Vec3(-1, 5, 0)) << "normals that the file gives are kept as they are";
}

TEST(GltfModel, ColoursOfSixteenBitFractionsAreTurnedToTheScreensAsTheSameFractionsWrittenInFull) {
    // Every value that a channel can hold, on the corners of one run of triangles.
    constexpr std::size_t k_corners = std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1;
    const auto model = [](bool a_sixteenBit) {
        // A colour has four channels, of two bytes each as fractions and four as floats.
        const std::size_t colourBytes = k_corners * (a_sixteenBit ? 8 : 16);
        const auto number = [](std::size_t a_number) { return std::to_string(a_number); };
        const std::string json =
            R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": )" + number(k_corners * 12 + colourBytes) +
            R"(}], "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": )" + number(k_corners * 12) +
            R"(}, {"buffer": 0, "byteOffset": )" + number(k_corners * 12) + R"(, "byteLength": )" +
            number(colourBytes) + R"(}], "accessors": [{"bufferView": 0, "componentType": 5126, "count": )" +
            number(k_corners) + R"(, "type": "VEC3"}, {"bufferView": 1, "componentType": )" +
            (a_sixteenBit ? R"(5123, "normalized": true)" : "5126") + R"(, "count": )" + number(k_corners) +
            R"(, "type": "VEC4"}], "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1}}]}],
                "nodes": [{"mesh": 0}], "scenes": [{"nodes": [0]}]})";
        std::string bin(k_corners * 12, '\0');
        for (std::size_t i = 0; i < k_corners; ++i) {
            const auto value = static_cast<std::uint16_t>(i);
            // The division is done in double and rounded once to a float, so that the full form is
            // as near to the fraction as a float can be.
            const auto fraction =
                static_cast<float>(static_cast<double>(value) / std::numeric_limits<std::uint16_t>::max());
            for (int channel = 0; channel < 4; ++channel) {
                const bool alpha = channel == 3;
                // Put writes as many bytes as its argument's type has, so both choices in the
                // first call are 16-bit numbers and both in the second are floats. Alpha is full
                // throughout, which leaves the three colour channels to differ.
                a_sixteenBit ? Put(bin, alpha ? std::numeric_limits<std::uint16_t>::max() : value)
                             : Put(bin, alpha ? 1.0f : fraction);
            }
        }
        return ReadGltf(BinaryGltf(json, bin), "Colours.glb");
    };
    const Model sixteenBit = model(true), full = model(false);
    const auto& packed = sixteenBit.parts.at(0).mesh->Get().vertices;
    const auto& written = full.parts.at(0).mesh->Get().vertices;
    ASSERT_EQ(packed.size(), k_corners);
    ASSERT_EQ(written.size(), k_corners);
    // An assertion stops at the first value that differs, where an expectation could report tens
    // of thousands.
    for (std::size_t i = 0; i < k_corners; ++i) ASSERT_EQ(packed[i].color, written[i].color) << "value " << i;
    EXPECT_EQ(packed.back().color, Color32()) << "the largest value is white";
}

/// Taller than a band of rows that goes up at once, with its top rows in another colour.
std::string TallPng(Color32 a_top, Color32 a_rest) {
    Bitmap pixels({2, 150});
    for (int y = 0; y < pixels.Size().y; ++y) {
        for (int x = 0; x < 2; ++x) pixels.Set(x, y, y < 30 ? a_top : a_rest);
    }
    return pixels.ToPng();
}

TEST_F(Drawing, OnceDrawnATextureFromAFileKeepsNoPixelsAndReadsTheFileForThem) {
    WriteAsset("Picture.png", TallPng(k_pureRed, k_pureGreen));
    Spawn(R"({"MeshRenderer": {"m_mesh": "Quad", "m_material": {"shader": "Sprite", "_MainTex": "Picture"}}})")
        .GetTransform()
        .SetPosition({0, 0, 2});
    const auto texture = Assets::Require<Texture>("Picture");
    Step();
    // The quad covers 0.25 to 0.75 of the window's height. The top 30 of 150 rows are a fifth of
    // that, from 0.65 up, so 0.72 is in them and 0.3 is not.
    EXPECT_TRUE(WindowShows({0.5f, 0.72f}, k_pureRed)) << "the top rows at the top";
    EXPECT_TRUE(WindowShows({0.5f, 0.3f}, k_pureGreen));

    // The file is replaced behind the texture's back. The picture was red at the top, so green
    // there can only have come from reading the file again, while red in the window can only be
    // what was sent before.
    WriteAsset("Picture.png", TallPng(k_pureGreen, k_pureGreen));
    EXPECT_EQ(texture->Faces().front().At(0, 0), Color32(k_pureGreen));
    EXPECT_EQ(texture->PixelBytes(), 2u * 150u * 4u);
    Step();
    EXPECT_TRUE(WindowShows({0.5f, 0.72f}, k_pureRed)) << "what was drawn is not sent again";

    std::string damaged = TallPng(k_pureRed, k_pureGreen);
    // Half of the file still holds the header with the size at its start, but not all of the rows.
    // The damage therefore shows when the pixels are read, not when the texture is opened.
    damaged.resize(damaged.size() / 2);
    WriteAsset("Damaged.png", damaged);
    const auto unread = Assets::Require<Texture>("Damaged");
    EXPECT_EQ(unread->Size(), IVec2(2, 150)) << "known from the file's header";
    EXPECT_TRUE(unread->Faces().empty());
    EXPECT_TRUE(m_log.Take("Damaged.png")) << "and the damage is found when the pixels are needed";
    WriteAsset("NoPicture.png", "text");
    EXPECT_THROW(Assets::Require<Texture>("NoPicture"), DataError);
}

TEST_F(Drawing, WhatNothingDrewWhileAWholeSceneCameAndWentIsSentAgainWhenItIsNextDrawn) {
    WriteAsset("scenes/Level.json", R"({"objects": []})");
    SceneObject* quads[2] = {};
    for (const auto& [index, name] : {std::pair{0, "Unseen"}, std::pair{1, "Seen"}}) {
        WriteAsset(std::string(name) + ".png", TallPng(k_pureRed, k_pureGreen));
        quads[index] =
            &Spawn(R"({"MeshRenderer": {"m_mesh": "Quad", "m_material": {"shader": "Sprite", "_MainTex": ")" +
                   std::string(name) + R"("}}})");
        quads[index]->GetTransform().SetPosition({index == 0 ? -0.5f : 0.5f, 0, 2});
    }
    Step();
    // Both files turn green after both pictures have been sent. A picture that is read again is
    // green at the top, and one that was kept is still red.
    for (const char* name : {"Unseen", "Seen"})
        WriteAsset(std::string(name) + ".png", TallPng(k_pureGreen, k_pureGreen));
    // The object is only put away, so its material and texture live on; what may be let go of is
    // the copy that was sent for drawing.
    quads[0]->SetActive(false);
    for (int level = 0; level < 2; ++level) {
        ASSERT_TRUE(Scenes::Current().Load("Level"));
        Step();
        Scenes::Current().UnloadAsync("Level");
        Step();
    }
    quads[0]->SetActive(true);
    Step();
    EXPECT_TRUE(WindowShows({0.25f, 0.72f}, k_pureGreen)) << "let go of, and read from its file again";
    EXPECT_TRUE(WindowShows({0.75f, 0.72f}, k_pureRed)) << "drawn in every scene, and kept";
}

/// Black and white in one-pixel checks, whose mip maps are all mid-grey.
Bitmap Checks(Bitmap::Channels a_channels) {
    Bitmap pixels({64, 64}, a_channels);
    for (int y = 0; y < 64; ++y) {
        // Neighbours differ both ways, so any block of two by two pixels holds two black and two
        // white ones, whose mean is a half.
        for (int x = 0; x < 64; ++x) pixels.Set(x, y, (x + y) % 2 == 0 ? Color32(Color{0, 0, 0, 1}) : Color32());
    }
    return pixels;
}

TEST_F(Drawing, APictureWithMipMapsSeenSmallShowsTheMeanOfItsPixelsFromAFileOrFromMemory) {
    WriteAsset("Checks.png", Checks(Bitmap::Channels::Rgba).ToPng());
    const auto gray = std::make_shared<Texture>(Checks(Bitmap::Channels::Gray), Sampling{.mipMaps = true});
    for (const float x : {-0.5f, 0.5f}) {
        SceneObject& quad =
            Spawn(R"({"MeshRenderer": {"m_mesh": "Quad", "m_material": {"shader": "Sprite", "_MainTex": "Checks"}}})");
        quad.GetTransform().SetPosition({x, 0, 2});
        // The quad is a tenth of a unit wide, about three pixels of the window for 64 of the
        // picture. Read without its smaller levels, the picture would give black, white or an
        // uneven mixture.
        quad.GetTransform().SetLocalScale(Vec3(0.1f));
        // OwnMaterial is used so that the picture changes for this quad alone.
        if (x > 0.0f) quad.GetComponent<MeshRenderer>()->OwnMaterial()->SetTexture("_MainTex", gray);
    }
    Step();
    const Color32 grey(Color{0.5f, 0.5f, 0.5f, 1});
    EXPECT_TRUE(WindowShows({0.25f, 0.5f}, grey)) << "the file's picture, read a band at a time";
    EXPECT_TRUE(WindowShows({0.75f, 0.5f}, grey)) << "a grey picture made in memory";
}

TEST_F(Drawing, AMeshFromAFileLetsGoOfItsGeometryAndReadsTheFileForIt) {
    WriteAsset("Car.glb", TwoPartModel());
    const auto mesh = Assets::Require<Mesh>("Car#Body");
    // A copy, not a reference, because the mesh lets its geometry go in the next lines and the
    // copy is what the rest is compared with.
    const Geometry read = mesh->Get();
    const Bounds bounds = mesh->GetBounds();
    mesh->ReleaseGeometry(0);
    // The count, the submeshes and the bounds are asked for before Get, so they have to be known
    // without the geometry.
    EXPECT_EQ(mesh->VertexCount(), read.vertices.size());
    EXPECT_EQ(mesh->GetSubmesh(1).indexCount, 3u);
    EXPECT_EQ(mesh->GetBounds().Size(), bounds.Size());
    const Geometry again = mesh->Get();
    EXPECT_EQ(again.indices, read.indices);
    ASSERT_EQ(again.vertices.size(), read.vertices.size());
    EXPECT_EQ(again.vertices[1].position, read.vertices[1].position);

    // The number is how many vertices a mesh may have and still keep them: with its own count the
    // mesh keeps its geometry, and with 0 it lets go. The file is removed next, so a geometry that
    // is still there was not read again.
    mesh->ReleaseGeometry(read.vertices.size());
    std::filesystem::remove(m_assetFolder.Get() / "Car.glb");
    EXPECT_EQ(mesh->Get().vertices.size(), read.vertices.size()) << "no smaller than it keeps";
    mesh->ReleaseGeometry(0);
    EXPECT_TRUE(mesh->Get().vertices.empty());
    EXPECT_TRUE(m_log.Take("Car.glb")) << "a file that has gone is logged";

    const auto made = std::make_shared<Mesh>(Geometry(read));
    made->ReleaseGeometry(0);
    EXPECT_EQ(made->Get().vertices.size(), read.vertices.size()) << "one made in memory keeps it";
}

/// A binary glTF file of one mesh: the square from (-1, -1) to (1, 1) facing -z, its two triangles laid a_times over,
/// each corner its own. Too many corners to be joined with others.
std::string LayeredSquare(int a_times) {
    const Vec3 corners[] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, 1, 0}, {1, -1, 0}};
    std::string bin;
    // The layers lie exactly on each other, so they add corners without changing what is seen or
    // hit. With twelve of them there are 72 corners.
    for (int time = 0; time < a_times; ++time) {
        for (const Vec3& corner : corners) Put(bin, corner);
    }
    const std::string json = Format(
        R"({{"asset": {{"version": "2.0"}}, "buffers": [{{"byteLength": {0}}}],
            "bufferViews": [{{"buffer": 0, "byteOffset": 0, "byteLength": {0}}}],
            "accessors": [{{"bufferView": 0, "componentType": 5126, "count": {1}, "type": "VEC3"}}],
            "meshes": [{{"name": "Square", "primitives": [{{"attributes": {{"POSITION": 0}}}}]}}],
            "nodes": [{{"mesh": 0}}], "scenes": [{{"nodes": [0]}}]}})",
        bin.size(), 6 * a_times);
    return BinaryGltf(json, bin);
}

TEST_F(Drawing, AScenesMeshesGoToTheDriverByTheEndOfTheFrameThatReadsItInAndItsCollidersAreBuiltBeforeThat) {
    for (const char* name : {"Wall", "Spare"}) WriteAsset(std::string(name) + ".glb", LayeredSquare(12));
    // If the joining limit were raised to 72 or more, the wall would be joined with others and
    // this test would no longer cover a mesh that is sent by itself.
    ASSERT_GT(Assets::Require<Mesh>("Wall")->VertexCount(), Batcher::k_maxJoinedVertices);
    WriteAsset("scenes/Level.json", R"({"objects": [
        {"name": "Wall", "position": [5, 0, 2], "MeshCollider": {},
         "children": [{"MeshRenderer": {"m_mesh": "Wall", "m_material": {"shader": "Scenery", "_Color": "#FF0000"}}}]},
        {"active": false, "MeshRenderer": {"m_mesh": "Spare", "m_material": {"shader": "Scenery"}}}]})");
    ASSERT_TRUE(Scenes::Current().Load("Level"));
    // Too short a frame for a step of the physics, which would build the wall's shape on its own.
    Step(1, 0.001);
    // ReleaseGeometry tells how much it let go of, so 0 means that there was nothing left, and a
    // number above 0 that the mesh still had its copy.
    EXPECT_EQ(Assets::Require<Mesh>("Wall")->ReleaseGeometry(0), 0u)
        << "out of view, it is with the driver, and has let go of its own copy";
    EXPECT_GT(Assets::Require<Mesh>("Spare")->ReleaseGeometry(0), 0u) << "what is put away is not sent";

    // With the file gone, neither the ray nor the picture can be served by reading it again. The
    // ray starts at z = -10 and the wall stands at 2, hence the distance of 12.
    std::filesystem::remove(m_assetFolder.Get() / "Wall.glb");
    const auto hit = PhysicsWorld::Current().Raycast({{5, 0, -10}, {0, 0, 1}}, 20.0f);
    ASSERT_TRUE(hit) << "the wall was built from its corners before they were let go of";
    EXPECT_NEAR(hit->distance, 12.0f, 1e-3f);
    Scenes::Current().FindObject("Wall")->GetTransform().SetPosition({0, 0, 2});
    Step();
    EXPECT_TRUE(WindowShows({0.5f, 0.5f}, k_pureRed)) << "drawn from the driver's copy";
    EXPECT_FALSE(m_log.Take("Wall.glb")) << "and no file was read for it again";
}

TEST_F(Drawing, AMeshWithoutTextureCoordinatesReadsZerosUntilItIsGivenSome) {
    Bitmap redThenGreen({2, 1});
    redThenGreen.Set(0, 0, Color32(k_pureRed));
    redThenGreen.Set(1, 0, Color32(k_pureGreen));
    const auto material = Material::Create("Sprite");
    // The nearest filter gives pure red or pure green instead of a mixture of the two pixels.
    // Coordinates of zero fall on the red one, and 0.75 is the middle of the green one.
    material->SetTexture(
        "_MainTex", std::make_shared<Texture>(std::move(redThenGreen), Sampling{.filter = Sampling::Filter::Nearest}));
    Geometry panel;
    // In strips, too many corners to be joined with others: it is sent as it is.
    for (float x = -1.0f; x < 1.0f; x += 1.0f / 16.0f)
        AddPanel(panel, {x, -1}, {x + 1.0f / 16.0f, 1}, Color32(k_white));
    // A sixteenth is exact as a float, so the loop makes exactly 32 strips, with 128 vertices
    // between them.
    ASSERT_GT(panel.vertices.size(), Batcher::k_maxJoinedVertices);
    auto& renderer = Spawn<MeshRenderer>();
    const auto mesh = std::make_shared<Mesh>(panel);
    renderer.SetMesh(mesh);
    renderer.SetSharedMaterial(material);
    Step();
    EXPECT_TRUE(WindowShows({0.5f, 0.5f}, k_pureRed)) << "the texture's corner";

    // The mesh has already been sent without coordinates, so the edit has to bring about a second
    // sending that includes them.
    for (Vertex& vertex : mesh->Edit().vertices) vertex.uv = {0.75f, 0.5f};
    Step();
    EXPECT_TRUE(WindowShows({0.5f, 0.5f}, k_pureGreen));
}

TEST_F(Drawing, AMeshDrawsItsLastCornersWhetherTheirNumbersFitSixteenBitsOrNot) {
    // The panel in view is made of the last four corners; the ones before it lie out of view.
    for (const std::size_t corners : {std::size_t{1} << 16, (std::size_t{1} << 16) + 4}) {
        // With 65536 corners the last index is 65535, the largest that sixteen bits hold. With
        // four more it is 65539, which cut to sixteen bits would be 3: a corner of a panel out of
        // view, and the window would stay blue.
        Geometry geometry;
        while (geometry.vertices.size() + 4 < corners) AddPanel(geometry, {5, 5}, {6, 6}, Color32(k_pureGreen));
        // For both counts, which are multiples of four, the loop has already stopped at corners -
        // 4, and this changes nothing. For another count it would fill the gap with copies of the
        // last vertex.
        geometry.vertices.resize(corners - 4, geometry.vertices.back());
        AddPanel(geometry, {-1, -1}, {1, 1}, Color32(k_pureRed));
        ASSERT_EQ(geometry.vertices.size(), corners);
        auto& renderer = Spawn<MeshRenderer>();
        renderer.SetMesh(std::make_shared<Mesh>(geometry));
        renderer.SetSharedMaterial(Material::Create("Scenery"));
        renderer.GetTransform().SetPosition({0, 0, 2});
        Step();
        EXPECT_TRUE(WindowShows({0.5f, 0.5f}, k_pureRed)) << corners;
        renderer.Object().Destroy();
        Step(2);
        ASSERT_TRUE(WindowShows({0.5f, 0.5f}, k_pureBlue)) << "it has gone";
    }
}

using Effects = EngineTest;

TEST_F(Effects, ParticlesComeAtTheirRateAtAnyFrameRateAndOutliveAStop) {
    // At 20 a second, a frame owes two thirds of a particle or about a seventh of one. The
    // fractions have to carry over from frame to frame for both rates to give the same number.
    for (const double frame : {1.0 / 30.0, 1.0 / 144.0}) {
        auto& system =
            *Spawn(R"({"ParticleSystem": {"m_rateOverTime": 20, "m_bursts": [{"count": 5}], "m_startLifetime": 2}})")
                 .GetComponent<ParticleSystem>();
        RunFor(1.0, frame);
        // One second brings 20 particles and the burst 5, and with a lifetime of 2 s none has gone
        // yet.
        EXPECT_NEAR(system.Particles().size(), 25, 1);
        system.Stop();
        RunFor(0.5, frame);
        EXPECT_TRUE(system.IsPlaying());
        // The youngest particle was made just before the stop at 1.0 s and lives until 3.0 s. The
        // three runs add up to 3.1 s, so the system is still playing after the second and has
        // ended after the third.
        RunFor(1.6, frame);
        EXPECT_FALSE(system.IsPlaying());
    }
}

TEST_F(Effects, ATrailGrowsOnlyWhileEmittingAndThenExpires) {
    auto& trail =
        *Spawn(R"({"TrailRenderer": {"m_time": 1, "m_minVertexDistance": 0.5}})").GetComponent<TrailRenderer>();
    const auto travel = [&] {
        for (int i = 0; i < 10; ++i) {
            // Each move is one unit, twice the least distance between points, so each frame can
            // lay one.
            trail.GetTransform().SetPosition(trail.GetTransform().Position() + k_forward);
            Step();
        }
    };
    travel();
    trail.SetEmitting(false);
    const int laid = trail.PointCount();
    EXPECT_GE(laid, 10);
    travel();
    // Both journeys together take a third of a second, less than the trail's one second, so the
    // count can neither grow nor shrink here.
    EXPECT_EQ(trail.PointCount(), laid);
    RunFor(1.2);
    EXPECT_EQ(trail.PointCount(), 0);
}

/// A red quad in the middle of the view.
class StillFrames : public Drawing {
protected:
    SceneObject& AddSprite(const std::string& a_color, float a_size = 1.0f) {
        SceneObject& quad = AddQuad({0, 0, 2}, "Sprite", a_color);
        quad.GetTransform().SetLocalScale(Vec3(a_size));
        return quad;
    }
    // The reference stays good for as long as the object's renderer holds the material. Changing
    // it changes each object that shares it.
    Material& MaterialOf(SceneObject& a_object) { return *a_object.GetComponent<MeshRenderer>()->SharedMaterial(); }
    /// Of the last frame.
    static bool Drew() { return RenderSystem::Current().GetStatistics().drawn; }

    // Set up after the camera, which belongs to the base class, so both are there before the first
    // frame.
    SceneObject& m_quad = AddSprite("#FF0000");
};

TEST_F(StillFrames, AFrameThatDrawsWhatIsShownSendsNothingAndTheWindowKeepsItsPicture) {
    Step();
    ASSERT_TRUE(Drew()) << "the first frame";
    const int presents = m_host.Presents();
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_FALSE(Drew()) << frame;
    }
    EXPECT_EQ(m_host.Presents(), presents);
    EXPECT_TRUE(WindowShows({0.5f, 0.5f}, k_pureRed));
    // The counts come from going through the scene, which happens in a still frame too. Only Drew
    // and the number of presents tell whether anything was sent.
    EXPECT_GT(RenderSystem::Current().GetStatistics().drawCalls, 0) << "the frame's work is still done";
}

TEST_F(StillFrames, EachChangeToThePictureDrawsAtOnceAndThenRests) {
    // The changes are made one after another and none is undone. By the time the new sprite
    // appears, the quad, the background and the sprite are all green, so a frame is judged by what
    // it would draw and not by whether a pixel comes out different.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"a move", [&] { m_quad.GetTransform().SetPosition({0.5f, 0, 2}); }},
        {"a material's colour", [&] { MaterialOf(m_quad).SetColor("_Color", k_pureGreen); }},
        {"the camera's background", [&] { m_camera.SetBackgroundColor(k_pureGreen); }},
        {"an object coming into view", [&] { AddSprite("#00FF00", 0.25f); }},
        {"an object leaving", [&] { m_quad.SetActive(false); }},
        {"a resized window", [&] { m_host.Resize({48, 64}); }},
        {"a window that lost its picture", [&] { m_host.Post(RedrawRequest{}); }},
        {"a change of focus", [&] { m_host.Post(FocusChange{false}); }},
    };
    // The first frames draw in any case, so the scene is left to settle before the loop asks for a
    // still one.
    Step(3);
    for (const auto& [name, change] : changes) {
        ASSERT_FALSE(Drew()) << "before " << name;
        const int presents = m_host.Presents();
        change();
        Step();
        EXPECT_TRUE(Drew()) << name;
        EXPECT_EQ(m_host.Presents(), presents + 1) << name;
        // One frame later nothing is new, so a change that kept causing draws would be caught
        // here.
        Step();
        EXPECT_FALSE(Drew()) << "after " << name;
    }
}

TEST_F(StillFrames, AValueThatNoShaderReadsLeavesTheFrameStill) {
    Step(3);
    MaterialOf(m_quad).SetFloat("_Unread", 1.0f);
    Step();
    EXPECT_FALSE(Drew());
}

TEST_F(StillFrames, ACameraThatFillsATextureCountsTowardsThePicture) {
    const auto picture = std::make_shared<RenderTexture>(RenderTexture::Options{.size = {16, 16}});
    Camera& inner = AddCamera();
    inner.SetTarget(picture);
    inner.SetOrder(-1.0f);
    inner.SetCullingMask(LayerMask::Only(1));
    m_camera.SetCullingMask(LayerMask::Only(0));
    SceneObject& seenInside = AddSprite("#FF0000", 4.0f);
    seenInside.SetLayer(1);
    // The quad's colour tints its texture, so it is made white; in red, the green looked for at
    // the end could not come through.
    MaterialOf(m_quad).SetColor("_Color", {1, 1, 1, 1});
    MaterialOf(m_quad).SetTexture("_MainTex", picture);
    Step(3);
    ASSERT_FALSE(Drew());
    ASSERT_TRUE(WindowShows({0.5f, 0.5f}, k_pureRed));

    // The change is to something that only the inner camera sees, and the window's own camera
    // draws the same quad with the same material as before. It has to be drawn again because the
    // texture's content is different.
    MaterialOf(seenInside).SetColor("_Color", k_pureGreen);
    Step();
    EXPECT_TRUE(Drew());
    EXPECT_TRUE(WindowShows({0.5f, 0.5f}, k_pureGreen));
}

TEST_F(StillFrames, ParticlesOnAStoppedClockLeaveTheFrameStill) {
    Spawn(R"({"ParticleSystem": {"m_rateOverTime": 20, "m_startLifetime": 5},
              "ParticleRenderer": {"m_material": {"shader": "Sprite"}}})")
        .GetTransform()
        .SetPosition({0, 0, 2});
    RunFor(0.5);
    ASSERT_TRUE(Drew());
    Time::SetScale(0.0f);
    // Only the second of these frames is looked at, so the first may still differ from the one
    // before the clock stopped.
    Step(2);
    EXPECT_FALSE(Drew()) << "rebuilt the same, they are no change";
    Time::SetScale(1.0f);
    Step();
    EXPECT_TRUE(Drew());
}

TEST_F(StillFrames, DrawingBetweenFramesIsDoneOnceAndShownNext) {
    Step(3);
    const auto picture = std::make_shared<RenderTexture>(RenderTexture::Options{.size = {8, 8}});
    const auto tint = [](Color a_color) {
        const auto material = Material::Create("Sprite");
        material->SetColor("_Color", a_color);
        return material;
    };
    const auto black = tint({0, 0, 0, 1}), halfRed = tint({1, 0, 0, 0.5f});
    // The texture is filled with black first, so that the two blends start from a known colour.
    RenderSystem::Current().Blit(nullptr, picture.get(), black.get());
    Step();
    for (int blend = 0; blend < 2; ++blend) RenderSystem::Current().Blit(nullptr, picture.get(), halfRed.get());
    // Half red over black is about 128, and half red over that about 191. One blend would leave
    // 128, and blends done twice would reach about 239.
    EXPECT_NEAR(RenderSystem::Current().ReadPixels(picture.get()).At(4, 4).r, 191, 3) << "each blend once";
    Step();
    // No object shows this texture, yet drawing into it between frames is enough for the next
    // frame to count as drawn.
    EXPECT_TRUE(Drew());
}

/// Recolours one mesh for each camera that asks, as a source may that fits what it draws to the view.
class Recolouring final : public Trackable, public RenderSource {
public:
    explicit Recolouring(Asset<Material> a_material) : m_material(std::move(a_material)) {
        // The render system is given this object itself, so the destructor has to take it out
        // again, and the object must go before the engine does. As a local of a test, it goes
        // before the fixture.
        RenderSystem::Current().Add(*this);
    }
    ~Recolouring() override { RenderSystem::Current().Remove(*this); }

    void Submit(Camera& a_camera, DrawList& a_list) override {
        // A camera with an order below zero gets green and the others red, so the colour tells
        // which camera's version of the mesh was drawn.
        const Color32 color = a_camera.Order() < 0.0f ? Color32(k_pureGreen) : Color32(k_pureRed);
        const auto corner = [color](Vec2 a_at) { return Vertex{.position = {a_at, 0.0f}, .color = color}; };
        Geometry& geometry = m_mesh.Edit();
        geometry.Clear();
        geometry.AddQuad(corner({-1, -1}), corner({-1, 1}), corner({1, 1}), corner({1, -1}));
        // The list holds plain pointers to the mesh and the material, which belong to this object.
        // Each camera's entry points to the same mesh, although it has been rewritten since the
        // entry before.
        a_list.push_back(
            {.mesh = &m_mesh, .material = m_material.get(), .localToWorld = glm::translate(Mat4(), Vec3(0, 0, 2))});
    }

private:
    Asset<Material> m_material;
    Mesh m_mesh;
};

TEST_F(StillFrames, AMeshChangedBetweenCamerasIsDrawnAsEachSawIt) {
    // The quad would stand at the same distance as the source's mesh, so it is put away to leave
    // the source alone in the picture.
    m_quad.SetActive(false);
    const auto picture = std::make_shared<RenderTexture>(RenderTexture::Options{.size = {16, 16}});
    Camera& inner = AddCamera();
    inner.SetTarget(picture);
    inner.SetOrder(-1.0f);
    const Recolouring source(Material::Create("Sprite"));
    Step();
    // The inner camera goes first and is given green, then the window's camera red. If the mesh
    // were read only after both had asked, the texture would be red as well.
    EXPECT_TRUE(WindowShows({0.5f, 0.5f}, k_pureRed));
    const Bitmap inside = RenderSystem::Current().ReadPixels(picture.get());
    EXPECT_EQ(inside.At(8, 8), Color32(k_pureGreen));
}

}  // namespace
