/*
 * Shows canvases described in JSON and compares where the layout code puts their rectangles, as x,
 * y, width and height in canvas units from the lower left corner. The canvas measures 1136 by 640
 * units unless the window's shape makes it larger. Tests that change a window, a text or an active
 * flag call Step before they measure again, since layout is brought up to date with the frame.
 */
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/layout/SafeArea.h"
#include "engine/canvas/text/Text.h"

using Layout = CanvasTest;

TEST_F(Layout, ShorthandPlacesARectangleBySidesAndSizes) {
    WriteAsset("Chip.json", R"({"UIRect": {"left": 10, "top": 10, "width": 100, "height": 40}})");
    // With x, the offset is from the centre: 568 - 40 - 100 = 428. A pivot does not move the
    // rectangle: 1136 - 36 - 100 = 1000 either way. Over a template, "right" replaces the
    // inherited "left" and keeps the width, while a new size alone keeps both inherited sides: y =
    // 640 - 10 - 30 = 600.
    const std::pair<const char*, Vec4> cases[] = {
        {R"("UIRect": {})", {0, 0, 1136, 640}},
        {R"("UIRect": {"left": 36, "right": 100, "bottom": 5, "height": 20})", {36, 5, 1000, 20}},
        {R"("UIRect": {"width": 200, "x": -40, "top": 140})", {428, 0, 200, 500}},
        {R"("UIRect": {"m_pivot": [0, 1], "right": 36, "width": 100, "height": 40})", {1000, 300, 100, 40}},
        {R"("template": "Chip", "UIRect": {"right": 36, "bottom": 0})", {1000, 0, 100, 40}},
        {R"("template": "Chip", "UIRect": {"width": 300, "height": 30})", {10, 600, 300, 30}}};
    for (const auto& [members, placement] : cases) {
        Canvas& canvas = Show(Format(R"({{"children": [{{"name": "It", {0}}}]}})", members));
        EXPECT_EQ(Placement("It"), placement) << members;
        canvas.Object().SetActive(false);
    }
    // Two opposite sides already fix the width, so a third value is refused instead of one being
    // dropped.
    EXPECT_THROW(Show(R"({"UIRect": {"left": 0, "right": 0, "width": 5}})"), DataError);
}

TEST_F(Layout, CanvasExpandsToAnyWindow) {
    Canvas& canvas = Show(R"({"name": "Safe", "SafeArea": {}})");
    // The smaller of the two window ratios sets the scale, and the other axis gains units: 1024 /
    // 1136 is about 0.901, and 768 / 0.901 gives 852.
    for (const auto& [window, size] : {std::pair(IVec2(1024, 768), Vec2(1136, 852)), {{3000, 640}, {3000, 640}}}) {
        m_host.Resize(window);
        Step();
        EXPECT_EQ(Placement("Safe"), Vec4(0, 0, size));
        EXPECT_NEAR(canvas.GetRect().ScreenBounds().width, window.x, 0.01f);
    }
    SafeArea::Simulate(SafeArea::Simulation::CutoutOnLeft);
    Step();
    EXPECT_EQ(Placement("Safe"), Vec4(174, 0, 2826, 640));
}

TEST_F(Layout, RectangleFollowsItsTransformAndItsNewParent) {
    Show(R"({"name": "Dot", "UIRect": {"width": 10, "height": 10}},
            {"name": "Corner", "UIRect": {"left": 0, "bottom": 0, "width": 100, "height": 100}})");
    UIRect& dot = Get("Dot");
    dot.GetTransform().SetPosition({200, 100, 0});
    // The position lands at (100, 50) in canvas units, and the offset is taken from the canvas
    // centre: 100 - 568 and 50 - 320.
    EXPECT_EQ(dot.AnchoredPosition(), Vec2(-468, -270));
    dot.Object().SetParent(&Get("Corner").Object());
    // The dot stays in place on screen, so its offset is now from the corner's centre, (50, 50).
    // Widening the corner to 300 moves that centre to 150 and takes the dot along to 200.
    EXPECT_EQ(dot.AnchoredPosition(), Vec2(50, 0));
    Get("Corner").Resize(Axis::Horizontal, 300);
    EXPECT_EQ(Placement("Dot"), Vec4(195, 45, 10, 10));
}

TEST_F(Layout, RowSharesOutSpareRoomAndSkipsInactiveChildren) {
    Show(R"({"UIRect": {"left": 0, "bottom": 0, "width": 500, "height": 100},
             "RowLayout": {"m_padding": 10, "m_spacing": 20, "m_alignment": "UpperLeft"}, "children": [
               {"name": "Fixed", "UIRect": {"width": 40, "height": 30}}, {"name": "One"},
               {"name": "Three", "LayoutItem": {"m_share": 3}}, {"name": "Free", "LayoutItem": {"m_ignore": true}}]})");
    // The padding leaves 480 units. Less the fixed 40 and two gaps of 20, 400 remain, split 1 to 3
    // into 100 and 300.
    EXPECT_EQ(Placement("Fixed"), Vec4(10, 60, 40, 30));
    EXPECT_EQ(Placement("One"), Vec4(70, 10, 100, 80));
    EXPECT_EQ(Placement("Three"), Vec4(190, 10, 300, 80));
    EXPECT_EQ(Placement("Free"), Vec4(0, 0, 500, 100));
    Get("One").Object().SetActive(false);
    Step();
    // An inactive child gives up its gap as well as its share: 480 - 40 - 20 = 420.
    EXPECT_EQ(Placement("Three"), Vec4(70, 10, 420, 80));
}

TEST_F(Layout, ColumnGrowsDownwardsWithItsWrappedText) {
    Show(R"({"name": "Column", "UIRect": {"left": 0, "top": 40, "width": 100, "height": 0}, "ColumnLayout": {},
             "SizeToContent": {"m_height": true}, "children": [
               {"name": "Label", "Text": {"m_text": "short"}},
               {"GridLayout": {"m_cellSize": [40, 10]}, "children": [{}, {}, {"name": "Third"}]}]})");
    // The top edge stays at 640 - 40 = 600 as the height changes. Two cells of 40 fit in a width
    // of 100, so three take two rows, 20 units; the label adds 23, and 70 once it wraps.
    EXPECT_EQ(Placement("Column"), Vec4(0, 557, 100, 43));
    Get<Text>("Label").SetText("rather longer words");
    Step();
    EXPECT_EQ(Placement("Column"), Vec4(0, 510, 100, 90));
    EXPECT_EQ(Placement("Third"), Vec4(10, 510, 40, 10));
}
