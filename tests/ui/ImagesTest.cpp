/*
 * Checks the geometry and texture areas of images, and the blurred screenshot, by their numbers.
 * Most of it needs no drawing: meshes and texture rectangles are read straight from the
 * components, using a picture of 200 by 100 that the fixture writes first. The blur is the
 * exception and reads back rendered pixels.
 */
#include "engine/canvas/graphics/RawImage.h"
#include "engine/host/FixedDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/render/textures/RenderTexture.h"
#include "ui/UITest.h"
#include "ui/cameras/UIScreenShotBlur.h"
#include "ui/images/KelvoImageAdvanced.h"

class Images : public UITest {
protected:
    Images() { WriteAsset("Wide.png", Bitmap({200, 100}).ToPng()); }

    /// A square with those components.
    void ShowSquare(const std::string& a_components) {
        Show(R"({"name": "Square", "UIRect": {"width": 100, "height": 100}, )" + a_components + "}");
    }
    static Vec4 Rounded(const Rect& a_rect, Vec2 a_scale = Vec2(1.0f)) {
        // The scale turns texture coordinates from 0 to 1 into pixels, and rounding to tenths lets
        // floats be compared exactly.
        return glm::round(Vec4(a_rect.Min() * a_scale, a_rect.Size() * a_scale) * 10.0f) / 10.0f;
    }
};

TEST_F(Images, HiddenCellIsTheSameOneWithOrWithoutACentre) {
    ShowSquare(R"("KelvoImageAdvanced": {"m_sprite": "rounded", "m_cornerSize": 10, "m_tR": false})");
    auto& image = Get<KelvoImageAdvanced>("Square");
    image.SetPolyMaskBit(9, false);
    for (const bool fillCenter : {true, false}) {
        image.SetFillCenter(fillCenter);
        // Of nine cells one is hidden, which leaves 8, or 7 without the centre.
        EXPECT_EQ(image.GetMesh().size(), fillCenter ? 8u : 7u);
        // The missing cell is the top right one: half of 100 less the corner size of 10 puts its
        // lower left corner at (40, 40).
        for (const UIQuad& quad : image.GetMesh()) EXPECT_NE(quad.corners[0].position, Vec2(40, 40));
    }
}

TEST_F(Images, ShearKeepsTheBottomEdgeAndPositionsReachTheSecondChannel) {
    ShowSquare(
        R"("KelvoImageAdvanced": {"m_skewX": 10, "m_positionAsUV1": true, "m_scaleUV1": [0.5, 0.25], "m_skewUV1": 1})");
    const UIQuad quad = Get<Graphic>("Square").GetMesh().at(0);
    EXPECT_EQ(quad.corners[0].position, Vec2(-50, -50));
    EXPECT_EQ(quad.corners[2].position, Vec2(60, 50));
    // The corner (60, 50) scaled by (0.5, 0.25) is (30, 12.5), and adding 0.5 to both gives (30.5,
    // 13). The skew of 1 then adds that 13 to x.
    EXPECT_EQ(quad.corners[2].uv1, Vec2(30.5f + 13, 13));
}

TEST_F(Images, CropTrimsToTheShapeWhereverItIs) {
    ShowSquare(R"("Image": {"m_sprite": "Wide"}, "UICropAndParallax": {})");
    Get("Square").SetAnchoredPosition({300, 0});
    Step();
    // A square cut from 200 by 100 is 100 wide, and trimmed to 95 percent it is 95. Centred, it
    // starts at (200 - 95) / 2 = 52.5 and (100 - 95) / 2 = 2.5.
    EXPECT_EQ(Rounded(Get<Image>("Square").OverrideSprite()->textureRect), Vec4(52.5f, 2.5f, 95, 95));
    Show(R"({"Image": {}, "UICropAndParallax": {"m_useGyroscope": true}})");
    EXPECT_TRUE(m_log.Take("Image has no sprite! Parallax disabled!"));
}

TEST_F(Images, ParallaxPansWithThePositionAndTheTilt) {
    struct TiltedUp final : FixedDevice {
        Vec3 Acceleration() const override { return {0, 9, 0}; }
    };
    ShowSquare(
        R"("RawImage": {"m_texture": "Wide"}, "UICropAndParallax": {"m_mode": "Parallax", "m_useGyroscope": true})");
    Get("Square").SetAnchoredPosition({568, 0});
    Step();
    // The area is panned to the right edge, as 105 + 95 = 200. The tilt then moves y from the
    // centred 2.5 to its limit of 5 and leaves x alone.
    EXPECT_EQ(Rounded(Get<RawImage>("Square").UvRect(), {200, 100}), Vec4(105, 2.5f, 95, 95));
    World::Current().Install<Device>(std::make_shared<TiltedUp>());
    RunFor(2);
    EXPECT_EQ(Rounded(Get<RawImage>("Square").UvRect(), {200, 100}), Vec4(105, 5, 95, 95));
}

class ScreenBlur : public UITest {
protected:
    ScreenBlur() : UITest({.size = {400, 200}, .graphics = true}) {}
};

TEST_F(ScreenBlur, SoftensAndDarkensTheViewTheRightWayUp) {
    Show(R"({"Image": {"m_color": "#000000"}}, {"Image": {}, "UIRect": {"m_anchorMin": [0.5, 0.5]}},
            {"name": "Blur", "UIScreenShotBlur": {"m_blurMaterial": "materials/ScreenBlur", "m_blurDarken": 0.2}})");
    auto& blur = Get<UIScreenShotBlur>("Blur");
    blur.StartCapture();
    Step(3);
    ASSERT_FALSE(blur.CapturingBlur());
    const Bitmap result = RenderSystem::Current().ReadPixels(blur.GetRenderTexture().get());
    // The view of 400 by 200 is enlarged by 1.28 each way.
    ASSERT_EQ(result.Size(), IVec2(512, 256));
    // White darkened by 0.2 is 255 * 0.8 = 204. The black point below it shows that the picture is
    // not upside down, and the last two lie 10 pixels outside the white quarter, where just the
    // blur can bring light.
    EXPECT_NEAR(result.At(450, 30).r, 204, 3);
    EXPECT_EQ(result.At(450, 220).r, 0);
    EXPECT_GT(result.At(246, 30).r, 10);
    EXPECT_GT(result.At(450, 138).r, 10);
}
