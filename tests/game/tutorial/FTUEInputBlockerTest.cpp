/*
 * Checks that a spotlight finds its target by tag, covers it and dims what lies around it. The
 * layout tests build canvas objects from JSON, run half a second of frames, then compare
 * placements and shade alpha. The last test turns graphics on and reads pixels back, because the
 * softness of the edge shows only in the rendered frame.
 */
#include "engine/canvas/CanvasTest.h"
#include "game/tutorial/FTUEInputBlocker.h"
#include "support/Frames.h"
#include "ui/helpers/Markers.h"

namespace {

class FTUEInputBlockerTest : public CanvasTest {
protected:
    /// A spotlight looking for a tag written loosely, and the element that carries it.
    void ShowSpotlight(bool a_follows) {
        // The tags differ in case and spacing on purpose: "Rewind Button" has to find
        // "rewindbutton".
        Show(std::string(R"({"name": "Target", "UIRect": {"x": 100, "y": 50, "width": 200, "height": 80},
                              "UITag": {"m_tagName": "Custom", "m_customTag": "rewindbutton"}},
                             {"name": "Spot", "template": "ui/tutorial/Spotlight",
                              "FTUEInputBlocker": {"m_customTag": "Rewind Button", "m_onFrameUpdate": )") +
             (a_follows ? "true" : "false") + "}}");
        RunFor(0.5);
    }

    /// The target's placement, grown by the default margin.
    Vec4 Covering() { return Placement("Target") + Vec4(-20, -20, 40, 40); }
};

TEST_F(FTUEInputBlockerTest, CoversItsTargetWithAMarginAndFadesItsShadesIn) {
    ShowSpotlight(false);
    EXPECT_EQ(Placement("Spot"), Covering());
    EXPECT_NEAR(Get<KelvoImage>("Above").GetColor().a, 0xA0 / 255.0f, 1e-3f);
}

TEST_F(FTUEInputBlockerTest, FollowsAMovingTargetOnlyWhenAskedTo) {
    for (const bool follows : {false, true}) {
        ShowSpotlight(follows);
        const Vec4 before = Placement("Spot");
        Get("Target").SetAnchoredPosition({300, 120});
        RunFor(0.2);
        // Covering() already reflects the move here, so a spotlight that follows must match it and
        // one that doesn't must still equal the placement taken before.
        EXPECT_EQ(Placement("Spot") == Covering(), follows);
        EXPECT_EQ(Placement("Spot") == before, !follows);
        // The next pass creates objects under the same names, so these go first.
        Scenes::Current().FindObject("Target")->Destroy();
        Scenes::Current().FindObject("Spot")->Destroy();
        Step();
    }
}

TEST_F(FTUEInputBlockerTest, ATagThatNobodyCarriesIsAnError) {
    Show(R"({"name": "Spot", "template": "ui/tutorial/Spotlight", "FTUEInputBlocker": {"m_customTag": "Nowhere"}})");
    RunFor(0.5);
    EXPECT_TRUE(m_log.Take("Unable to find target with UITag: Nowhere, Custom"));
    // With no target the shades stay fully transparent, so the player isn't left with a dimmed
    // screen.
    EXPECT_EQ(Get<KelvoImage>("Above").GetColor().a, 0.0f);
}

class FTUESpotlightLook : public CanvasTest {
protected:
    FTUESpotlightLook() : CanvasTest({.size = k_window, .graphics = true}) {}
};

TEST_F(FTUESpotlightLook, DimsTheWindowRoundItsTargetThroughASoftEdge) {
    Show(R"({"name": "White", "KelvoImage": {"m_color": "#FFFFFF"}},
            {"name": "Target", "UIRect": {"width": 200, "height": 80}, "UITag": {"m_tagName": "Custom", "m_customTag": "T"}},
            {"name": "Spot", "template": "ui/tutorial/Spotlight", "FTUEInputBlocker": {"m_customTag": "T"}})");
    RunFor(0.5);
    const Bitmap frame = RenderSystem::Current().ReadPixels();
    const Rect target = Get("Target").ScreenBounds();
    const int row = frame.Size().y / 2;
    const int clear = frame.At(int(target.Center().x), row).r;
    const int dim = frame.At(0, row).r;
    ASSERT_GT(clear - dim, 100);

    // From the middle of the target's right side outwards, along the row through its middle.
    int between = 0;
    int last = clear;
    for (int x = int(target.Max().x); x < frame.Size().x; ++x) {
        const int seen = frame.At(x, row).r;
        // Brightness may only fall on the way out; one level of slack absorbs rounding.
        EXPECT_LE(seen, last + 1) << x;
        last = seen;
        // Counts pixels more than 8 levels away from both ends; a hard edge would give almost
        // none.
        between += seen < clear - 8 && seen > dim + 8;
    }
    EXPECT_EQ(frame.At(int(target.Max().x) - 2, row).r, clear) << "the target itself is not dimmed";
    EXPECT_GT(between, 12) << "pixels of the window between clear and dim";
}

}  // namespace
