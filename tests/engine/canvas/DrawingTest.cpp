/*
 * Builds small canvases from JSON and checks what reaches the screen: sampled pixels, draw calls,
 * rebuild counts and whether one canvas hides another. Draw shows a canvas at two pixels to the
 * unit, and RedAt steps the engine before it reads the frame, so a change made since the last
 * sample is in the picture. Tests that loop over several canvases disable each one when its case
 * ends, or it would still count in the next case.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/draw/CanvasSystem.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

/// The window is 200 pixels square, and the canvas 100 units.
class Drawing : public CanvasTest {
protected:
    Drawing() : CanvasTest({.size = {200, 200}, .graphics = true}) {}

    Canvas& Draw(const std::string& a_children) { return Show(a_children, R"({"m_referenceResolution": [100, 100]})"); }
    /// How red the frame is at points given in canvas units, in tenths.
    std::vector<int> RedAt(const std::vector<IVec2>& a_points) {
        Step();
        const Bitmap frame = RenderSystem::Current().ReadPixels();
        std::vector<int> tenths;
        // Canvas y grows upwards while bitmap rows count down, so point (2, 2) reads column 4 of
        // row 195. Coordinates must stay within 0 to 99 to hit the bitmap. A red of 128 becomes
        // 128 / 25.5, rounded to 5.
        for (const IVec2& point : a_points)
            tenths.push_back(RoundToInt(frame.At(point.x * 2, 199 - point.y * 2).r / 25.5));
        return tenths;
    }
};

TEST_F(Drawing, ImagesCoverWhatTheirKindSays) {
    const std::vector<IVec2> points = {{2, 2}, {25, 25}, {25, 75}, {75, 75}, {75, 25}, {50, 2}};
    // Results follow the order of points. With corners of 20 units, (2, 2) is 25.5 units from the
    // corner's centre at (20, 20) and stays empty. Clockwise by 0.7 sweeps 252 degrees from the
    // top and misses (25, 75) at 315; anticlockwise by 0.2 sweeps 72 and reaches that point alone.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {R"("m_color": "#FFFFFF80")", {5, 5, 5, 5, 5, 5}},
        {R"("m_sprite": "rounded", "m_cornerSize": 20)", {0, 10, 10, 10, 10, 10}},
        {R"("m_sprite": "outline", "m_cornerSize": 20)", {0, 0, 0, 0, 0, 10}},
        {R"("m_sprite": "padlock")", {0, 10, 0, 0, 10, 0}},
        {R"("m_kind": "Filled", "m_fill": "FromTop", "m_fillAmount": 0.3)", {0, 0, 10, 10, 0, 0}},
        {R"("m_kind": "Filled", "m_fill": "Clockwise", "m_fillAmount": 0.7)", {10, 10, 0, 10, 10, 10}},
        {R"("m_kind": "Filled", "m_fill": "Anticlockwise", "m_fillAmount": 0.2)", {0, 0, 10, 0, 0, 0}}};
    for (const auto& [members, red] : cases) {
        Canvas& canvas = Draw(Format(R"({{"Image": {{{0}}}}})", members));
        EXPECT_EQ(RedAt(points), red) << members;
        canvas.SetEnabled(false);
    }
}

TEST_F(Drawing, MasksNestAndEndWithTheirObject) {
    Draw(R"({"Image": {"m_sprite": "circle"}, "StencilMask": {"m_showGraphic": false}, "children": [
              {"UIRect": {"left": 0, "width": 50}, "Image": {"m_color": "#333333"}, "StencilMask": {}, "children": [
                {"UIRect": {"top": 0, "height": 50}, "RectMask": {}, "children": [
                  {"UIRect": {"width": 300, "height": 300}, "Image": {}}]}]}]},
            {"UIRect": {"right": 0, "top": 0, "width": 9, "height": 9}, "Image": {}})");
    // In turn: inside all three masks; outside the circle; below the RectMask, where the strip's
    // own #33 shows as 51 / 25.5 = 2; right of the 50 unit strip; and on the later sibling, which
    // no mask may clip any more.
    EXPECT_EQ(RedAt({{25, 75}, {3, 97}, {25, 25}, {75, 75}, {97, 97}}), (std::vector{10, 0, 2, 0, 10}));
}

TEST_F(Drawing, CameraCanvasFillsTheViewWhileItsCameraIsOn) {
    Camera& camera = Spawn<Camera>();
    camera.GetTransform().SetPosition({5, 3, 1});
    Canvas& canvas = Draw(R"({"UIRect": {"left": 0, "top": 0, "width": 50, "height": 50}, "Image": {}})");
    canvas.SetMode(Canvas::Mode::Camera);
    canvas.SetCamera(&camera);
    // The image spans x 0 to 50 and y 50 to 100, so the last three points lie two units either
    // side of its lower right corner. The camera is off the origin, so a canvas that did not
    // follow it would miss them.
    EXPECT_EQ(RedAt({{1, 98}, {48, 52}, {52, 52}, {48, 48}}), (std::vector{10, 10, 0, 0}));
    camera.SetEnabled(false);
    EXPECT_EQ(RedAt({{25, 75}}), std::vector{0});
}

TEST_F(Drawing, PanelsIconsAndTextShareADrawCallAndAreRebuiltOnlyOnChange) {
    WriteAsset("Row.json", R"({"Image": {"m_sprite": "rounded"}, "RectMask": {}, "children": [
        {"Image": {"m_sprite": "check"}}, {"Text": {"m_text": "Row", "m_font": "Display", "m_outlineWidth": 1}}]})");
    Draw(R"({"name": "List", "ColumnLayout": {}, "CanvasGroup": {},
             "children": [{"template": "Row"}, {"template": "Row"}, {"template": "Row"}]})");
    EXPECT_EQ(RenderSystem::Current().GetStatistics().drawCalls, 1);

    // Counts over three frames, so a change that made the canvas rebuild each frame would give 3
    // instead of 1.
    const auto rebuildsAfter = [this](const auto& a_change) {
        const int before = CanvasSystem::Current().RebuildCount();
        a_change();
        Step(3);
        return CanvasSystem::Current().RebuildCount() - before;
    };
    EXPECT_EQ(rebuildsAfter([] {}), 0);
    EXPECT_EQ(rebuildsAfter([this] { Get("List").GetTransform().SetLocalScale(Vec3(0.5f)); }), 1);
    EXPECT_EQ(rebuildsAfter([this] { Get<CanvasGroup>("List").SetAlpha(0.5f); }), 1);
    EXPECT_EQ(rebuildsAfter([this] { m_host.Resize({331, 207}); }), 1);
}

TEST_F(Drawing, ACanvasIsCoveredOnlyWhenWhatIsDrawnOverItHidesAllOfIt) {
    const Canvas& below = Draw(R"({"Image": {}})");
    // The first pair spans 48 to 100 and 0 to 50, so only together do they hide the canvas. The
    // second leaves 50 to 55 open. The rest fill the area but let something through: a translucent
    // colour, clipped corners, a faded group.
    const std::pair<const char*, bool> cases[] = {
        {R"({"UIRect": {"top": 0, "height": 52}, "Image": {"m_color": "#2040FF"}},
            {"UIRect": {"bottom": 0, "height": 50}, "Image": {"m_color": "#20FF40"}})",
         true},
        {R"({"UIRect": {"top": 0, "height": 45}, "Image": {}}, {"UIRect": {"bottom": 0, "height": 50}, "Image": {}})",
         false},
        {R"({"Image": {"m_color": "#FFFFFFF0"}})", false},
        {R"({"Image": {"m_sprite": "rounded", "m_cornerSize": 1}})", false},
        {R"({"CanvasGroup": {"m_alpha": 0.9}, "children": [{"Image": {}}]})", false}};
    for (const auto& [children, covered] : cases) {
        Canvas& above = Show(children, R"({"m_referenceResolution": [100, 100], "m_sortingOrder": 1})");
        EXPECT_EQ(CanvasSystem::Current().IsCovered(below), covered) << children;
        EXPECT_FALSE(CanvasSystem::Current().IsCovered(above)) << children;
        above.SetEnabled(false);
    }
}

TEST_F(Drawing, QuadsThatMeetOnAnEdgeCoverTheCanvasAtAnyWindowSize) {
    const Canvas& below = Draw(R"({"Image": {}})");
    Show(R"({"UIRect": {"top": 0, "bottom": 44}, "Image": {}}, {"UIRect": {"bottom": 0, "height": 44}, "Image": {}})",
         R"({"m_referenceResolution": [1136, 640], "m_sortingOrder": 1})");
    // The shared edge lies at 44 units. At 1280x720 the scale is 1.125, which puts it at pixel
    // 49.5, so rounding the two quads apart would open a gap.
    for (const IVec2& size : {IVec2(1280, 720), IVec2(1024, 768), IVec2(2560, 1080), IVec2(331, 207)}) {
        m_host.Resize(size);
        EXPECT_TRUE(CanvasSystem::Current().IsCovered(below)) << size.x << "x" << size.y;
    }
}
