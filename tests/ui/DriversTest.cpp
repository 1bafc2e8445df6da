/*
 * Tests components that drive a layout: animations started by trigger, clips that write to fields,
 * rectangles chosen by window shape, and a dummy that places another object. The tests start a
 * driver, advance time by frames or seconds, and read the result from the driven object. For
 * KelvoAnimatedUI the Animator's enabled flag is watched too, since it should run just as long as
 * there is something to play.
 */
#include "engine/animation/animator/Animator.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/UITest.h"
#include "ui/drivers/KelvoAnimatedUI.h"
#include "ui/drivers/RectTransformDummy.h"

class Drivers : public UITest {
protected:
    Canvas& ShowAnimated() {
        // Both clips take alpha from 1 to 0 in half a second. Pulse loops, so it has no end of its
        // own at which a callback could run.
        return Show(R"({"name": "Part", "Image": {}, "KelvoAnimatedUI": {}, "Animator": {"m_controller": {"states": {
            "Fade": {"clip": {"tracks": [{"field": "Graphic.m_color.a", "keys": [[0, 1], [0.5, 0]]}]}},
            "Pulse": {"clip": {"loop": true, "tracks": [{"field": "Graphic.m_color.a", "keys": [[0, 1], [0.5, 0]]}]}}}}}})");
    }
    KelvoAnimatedUI& Driver() { return Get<KelvoAnimatedUI>("Part"); }
    bool IsAwake() { return Get<Animator>("Part").IsEnabled(); }
};

TEST_F(Drivers, AnimatorSleepsAfterItsCallbackUnlessThatStartsAnotherAnimation) {
    ShowAnimated();
    std::string ended;
    Driver().SetTrigger("Fade", [&] {
        // Starts the next animation from inside the callback of the first. The new callback must
        // survive the old one's return, and the animator must not be put to sleep.
        Driver().SetTrigger("Fade", [&] { ended += "second"; });
        ended += "first ";
    });
    RunFor(0.55);
    // The clip ended at 0.5 seconds, but its callback comes a little later, by 0.7.
    EXPECT_EQ(ended, "");
    RunFor(0.15);
    EXPECT_EQ(ended, "first ");
    EXPECT_TRUE(IsAwake());
    RunFor(0.7);
    EXPECT_EQ(ended, "first second");
    EXPECT_FALSE(IsAwake());
}

TEST_F(Drivers, FastForwardEndsAtOnceAndALoopRunsOnlyWhileItCanBeSeen) {
    Canvas& canvas = ShowAnimated();
    Driver().FastForward("Fade");
    Step();
    EXPECT_EQ(Get<Image>("Part").GetColor().a, 0.0f);
    // So a transition that ends in a loop never completes while it can be seen.
    bool ended = false;
    Driver().SetTrigger("Pulse", [&] { ended = true; });
    // Hiding the canvas completes the loop's transition and puts the animator to sleep; showing it
    // again wakes the loop. The flag is not reset, so it stays true in the last pass.
    for (const auto& [shown, hasEnded] : {std::pair{true, false}, {false, true}, {true, true}}) {
        canvas.SetEnabled(shown);
        Settle();
        EXPECT_EQ(IsAwake(), shown);
        EXPECT_EQ(ended, hasEnded) << shown;
    }
}

TEST_F(Drivers, FastForwardedLoopPlaysOnAtItsOwnPace) {
    ShowAnimated();
    Driver().FastForward("Pulse");
    Step(2);
    float alpha = Get<Image>("Part").GetColor().a;
    float travelled = 0.0f;
    // If the fast-forward speed stayed in force, the steps would be too large; if the loop had
    // stopped, the sum would be too small. The ten frames must not reach the point where alpha
    // jumps from 0 back to 1.
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        // The exchange hands back the previous frame's alpha while storing this frame's.
        const float step =
            std::abs(Get<Image>("Part").GetColor().a - std::exchange(alpha, Get<Image>("Part").GetColor().a));
        EXPECT_LT(step, 0.1f) << frame;
        travelled += step;
    }
    EXPECT_GT(travelled, 0.1f);
    EXPECT_TRUE(IsAwake());
}

TEST_F(Drivers, ClipsDriveRectanglesColoursAndFieldsAndWhatHangsOnThem) {
    Show(R"({"name": "Bar", "UIRect": {"left": 0, "bottom": 0, "width": 100, "height": 20},
             "Image": {"m_kind": "Filled", "m_fillAmount": 0}, "Animator": {"m_controller": {"start": "Grow", "states": {
               "Grow": {"clip": {"tracks": [
                 {"field": "UIRect.m_sizeDelta.x", "keys": [[0, 100], [1, 300, "Linear"]]},
                 {"field": "Image.m_fillAmount", "keys": [[0, 0], [1, 1, "Linear"]]},
                 {"field": "Graphic.m_color", "keys": [[0, "#FFFFFF"], [1, "#FF0000", "Linear"]]}]}}}}},
             "children": [{"name": "Tip", "UIRect": {"right": 0, "width": 10, "height": 10}}]})");
    // The first frame has already moved it on a little.
    const auto reached = [this](float a_share) {
        const Vec4 bar = Placement("Bar");
        // At half time the width is 100 + 200 * 0.5 = 200, and the tolerance of 5 covers the first
        // frame's head start.
        EXPECT_NEAR(bar.z, 100 + 200 * a_share, 5);
        EXPECT_NEAR(Placement("Tip").x, bar.x + bar.z - 10, 1);
        auto& image = Get<Image>("Bar");
        EXPECT_NEAR(image.FillAmount(), a_share, 0.03);
        EXPECT_NEAR(image.GetColor().g, 1 - a_share, 0.03);
        // An empty mesh has no front element. The assertion leaves just this lambda, not the whole
        // test.
        ASSERT_FALSE(image.GetMesh().empty());
        EXPECT_NEAR(image.GetMesh().front().corners[0].color.g, 1 - a_share, 0.03);
    };
    RunFor(0.5);
    reached(0.5f);
    RunFor(1);
    reached(1);
}

TEST_F(Drivers, MultiRectFollowsTheWindowsShapeAndATabletFallsBackOnThePhone) {
    Show(R"({"name": "Panel", "Image": {}, "UIMultiRect": {"m_overrides": [
        {"m_layoutType": "Landscape", "m_sizeDelta": [1, 1]}, {"m_layoutType": "Portrait", "m_sizeDelta": [2, 2]},
        {"m_layoutType": "Portrait_iPad", "m_sizeDelta": [3, 3]}]}})");
    // The fourth window picks Portrait_iPad. The third is a tablet on its side, for which there is
    // no override, so Landscape applies.
    const std::pair<IVec2, float> cases[] = {
        {{1920, 1080}, 1}, {{1080, 1920}, 2}, {{2048, 1536}, 1}, {{1536, 2048}, 3}};
    for (const auto& [window, size] : cases) {
        m_host.Resize(window);
        Step();
        EXPECT_EQ(Get("Panel").SizeDelta(), Vec2(size));
    }
}

TEST_F(Drivers, DummysTargetMatchesItAndSharesItsFate) {
    Show(
        R"({"name": "Dummy", "scale": [2, 2, 2], "UIRect": {"width": 50, "height": 20}, "RectTransformDummy": {"m_target": "Real"}},
            {"scale": [0.5, 0.5, 0.5], "UIRect": {}, "children": [{"name": "Real", "UIRect": {}, "Image": {}}]})");
    // The dummy covers 100 by 40 because of its scale of 2, while the target's parent shrinks it
    // by half. Equal placements mean both scales are allowed for.
    Get("Dummy").SetAnchoredPosition({100, 40});
    Step();
    EXPECT_EQ(Placement("Real"), Placement("Dummy"));
    // The handle turns false once the object is destroyed, so it can be tested after the object
    // has gone.
    const Handle<SceneObject> real = Get("Real").Object();
    Get<RectTransformDummy>("Dummy").SetEnabled(false);
    EXPECT_FALSE(real->IsActiveSelf());
    Get("Dummy").Object().Destroy();
    Step(2);
    EXPECT_FALSE(real);
}
