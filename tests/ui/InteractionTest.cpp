/*
 * Covers tooltips, dragging and several interface helpers as the pointer meets them. The tooltip
 * tests place a button with a trigger and a screen manager that owns the overlay, then check where
 * it opens and for how long. The drag tests hold the pointer down between steps, so they can look
 * at the parent, the tilt and the shared drag lock while a drag is under way. The helper tests
 * cover hit zones, tags found by event, identifiers, paths and stretching.
 */
#include "engine/canvas/events/UIEvents.h"
#include "engine/canvas/text/Text.h"
#include "ui/UITest.h"
#include "ui/controls/GestureController.h"
#include "ui/controls/KelvoButton.h"
#include "ui/helpers/KelvoLayerName.h"
#include "ui/helpers/KelvoUIDefaults.h"
#include "ui/helpers/KelvoUIUtils.h"
#include "ui/helpers/UIExtensionMethods.h"
#include "ui/helpers/UITag.h"
#include "ui/interaction/InvisibleHitZone.h"
#include "ui/interaction/UIDraggable.h"
#include "ui/screens/KelvoScreenManager.h"
#include "ui/tooltips/UITooltipComponent.h"
#include "ui/tooltips/UITooltipOverlay.h"

class Tooltips : public UITest {
protected:
    /// Over a button with that rectangle.
    void MakeTrigger(const std::string& a_rect, const std::string& a_fields = "") {
        Spawn(R"({"KelvoScreenManager": {"m_screenLoadType": "ADDRESSED",
                  "m_overlays": [{"m_id": "FTUE_Event_Dropzone", "m_screenAssetRef": "gallery/Tooltip"}]}})");
        // The rectangle goes in last and takes no comma after it, but the extra fields go in first
        // and must end with one.
        Show(R"({"name": "Button", "UIRect": {"width": 40, "height": 40, )" + a_rect + R"(},
                 "KelvoButton": {"m_actionType": "Custom"}, "children": [{"name": "Trigger", "UITooltipComponent": {)" +
             a_fields + R"("m_tooltipOverlay": "FTUE_Event_Dropzone", "m_selectable": "Button"}}]})");
        Settle();
    }
    static bool IsOpen() { return KelvoScreenManager::Instance()->IsAnyOverlayOpen(); }
};

TEST_F(Tooltips, InACornerItFlipsAndSlidesToStayOnScreen) {
    MakeTrigger(R"("left": 0, "bottom": 0)");
    Press(Middle("Trigger"));
    Settle();
    // Below the button there is no room, so the frame sits above it, at the height of 40 plus a
    // gap of 12. Centring would push it off the left side, so it slides to x = 10.
    EXPECT_EQ(Vec2(Placement("Frame")), Vec2(10, 40 + 12));
    EXPECT_FALSE(Get<Text>("Title").IsEnabled());

    // With room on all sides the frame is centred and below the trigger, which shows that the
    // earlier place was a flip.
    Get("Button").SetAnchors(Vec2(0.5f), Vec2(0.5f));
    Get<UITooltipComponent>("Trigger").TriggerTooltip();
    Step();
    EXPECT_NEAR(Middle("Frame").x, Middle("Trigger").x, 0.01f);
    EXPECT_LT(Middle("Frame").y, Middle("Trigger").y);
}

TEST_F(Tooltips, StaysWhileHeldAndHalfASecondMore) {
    MakeTrigger(R"("x": 0)");
    Press(Middle("Trigger"));
    RunFor(3);
    Release(Middle("Trigger"));
    RunFor(0.4);
    EXPECT_TRUE(IsOpen());
    RunFor(0.2);
    EXPECT_FALSE(IsOpen());
}

TEST_F(Tooltips, ExplainsADisabledButtonAndLetsAnEnabledOneWork) {
    MakeTrigger(R"("x": 0)", R"("m_raycastFallsThrough": true, "m_showIfSelectableDisabled": true,)");
    int clicks = 0;
    Get<KelvoButton>("Button").OnClick().Add([&] { ++clicks; });
    for (const bool interactable : {true, false}) {
        Get<KelvoButton>("Button").SetInteractable(interactable);
        Tap("Trigger");
        // Shorter than the half second for which a tooltip outlasts its release, so one that
        // opened is still there. The click count stays at 1 because the disabled button ignores
        // the second tap.
        RunFor(0.2);
        EXPECT_EQ(IsOpen(), !interactable);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(Tooltips, WrappingSwapsTheSpaceAtEachBreakForALineFeed) {
    Show(R"({"name": "Label", "Text": {"m_wrap": false}})");
    // A break replaces a space, so the text keeps its length. The last case keeps the line feed it
    // came with and gains no other.
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"Lift", "Lift"},
                                                         {"Doucement, Zoë freine", "Doucement,\nZoë freine"},
                                                         {"a\nb c d e f g h i j k l", "a\nb c d e f g h i j k l"}};
    for (const auto& [text, wrapped] : cases) {
        EXPECT_EQ(UITooltipOverlay::ApplyWrapping(text, 115, Get<Text>("Label")), wrapped);
    }
}

class Dragging : public UITest {
protected:
    Dragging() {
        // A is lifted to another parent while dragged and starts on a sideways pull; B sets
        // neither option.
        Show(R"({"name": "Home", "UIRect": {}, "children": [
            {"name": "A", "UIRect": {"width": 100, "height": 100, "x": -200}, "Image": {},
             "UIDraggable": {"m_dragCanvas": "Front", "m_dragStartDirection": "Horizontal"}},
            {"name": "B", "UIRect": {"width": 100, "height": 100, "x": 200}, "Image": {}, "UIDraggable": {}}]},
            {"name": "Front", "UIRect": {}})");
    }
    /// Gives the point at which the pointer is still held.
    Vec2 Pull(std::string_view a_name, Vec2 a_by, int a_finger = PointerInput::k_mouse) {
        const Vec2 start = Middle(a_name);
        Send(PointerInput{PointerInput::Action::Press, start, a_finger});
        Send(PointerInput{PointerInput::Action::Move, start + a_by, a_finger});
        return start + a_by;
    }
    std::string ParentOfA() { return Get("A").Object().Parent()->Name(); }
};

TEST_F(Dragging, StartsOnlyInItsDirectionThenFollowsAndTilts) {
    // This pull is mostly upwards, so A stays put: its centre remains 200 left of the middle.
    Release(Pull("A", {20, 90}));
    EXPECT_EQ(Placement("A"), Vec4(318, 270, 100, 100));
    const Vec2 pointer = Pull("A", {-90, 20});
    EXPECT_EQ(ParentOfA(), "Front");
    EXPECT_GT(Angle(Get("A").GetTransform().LocalRotation(), Quat()), 5.0f);
    // Gives the dragged square time to catch up with the pointer. After the release it stays
    // there, though its parent is Home again.
    Settle();
    Release(pointer);
    EXPECT_LT(glm::distance(Middle("A"), pointer), 0.1f);
    EXPECT_EQ(ParentOfA(), "Home");
}

TEST_F(Dragging, RefusedDragDoesNotFreeTheOneUnderWayButHidingThatDoes) {
    const Vec2 rest = Middle("B");
    Pull("A", {90, 0}, 0);
    // Pull runs before Send, since it is an argument, so the second finger presses and moves
    // before it is released. That release must not open the lock, which the first finger's drag
    // still holds.
    Send(PointerInput{PointerInput::Action::Release, Pull("B", {90, 0}, 1), 1});
    EXPECT_EQ(Middle("B"), rest);
    EXPECT_FALSE(GestureController::CanDrag());
    SceneObject& dragged = Get("A").Object();
    // No release ever arrives for a hidden square, so hiding it has to end the drag: free the
    // lock, restore the parent and undo the tilt.
    dragged.SetActive(false);
    EXPECT_TRUE(GestureController::CanDrag());
    EXPECT_EQ(dragged.Parent()->Name(), "Home");
    EXPECT_EQ(dragged.GetTransform().LocalRotation(), Quat());
}

using Helpers = UITest;

TEST_F(Helpers, HitZonePadsItsParentAndIsSeenOnlyWhileDebugging) {
    Show(
        R"({"UIRect": {"left": 20, "bottom": 20, "width": 10, "height": 10}, "children": [{"name": "Zone", "InvisibleHitZone": {}}]})");
    auto& zone = Get<InvisibleHitZone>("Zone");
    zone.SetPadding(8);
    zone.SetNeverAutoPad(true);
    zone.SetAutoPadding(true);
    zone.SetPadding(1);
    // A padding of 8 on each side turns the parent's 10 by 10 at (20, 20) into 26 by 26 at (12,
    // 12). The calls after SetPadding(8) leave that unchanged.
    EXPECT_EQ(Placement("Zone"), Vec4(12, 12, 26, 26));
    InvisibleHitZone::SetDebug(true);
    EXPECT_FALSE(zone.GetMesh().empty());
    KelvoUIDefaults::SetFlag(KelvoUIDefaults::Flag::ShowHitZones, false);
    EXPECT_TRUE(zone.GetMesh().empty());
    Step();
    // Just beyond the parent's corner, where only the zone reaches.
    const auto hits = UIEvents::Raycast(Get("Zone").ScreenBounds().Min() + Vec2(1));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().graphic, &zone);
}

class TagSearcher final : public Trackable, public ITagSearcher {
public:
    // Names are appended, so a tag that answered twice would show up twice.
    void OnFoundTarget(UIRect& a_target, const std::string&) override { found += a_target.Name(); }

    std::string found;
};

TEST_F(Helpers, TagsAnswerToTheirLooseNameWhileTheirCanvasIsOn) {
    Canvas& canvas = Show(R"({"name": "A", "UITag": {"m_tagName": "Button1"}}, {"name": "B", "UITag": {}},
                             {"name": "C", "UITag": {"m_tagName": "Custom", "m_customTag": "Next Button"}})");
    const auto find = [](const char* a_tag) {
        TagSearcher searcher;
        // The searcher lives on the stack and is read on the next line, so the answers must arrive
        // during this call.
        RouteUIEvent(KelvoUIEventCode::FindUITag, BoxedArray{a_tag, &searcher});
        return searcher.found;
    };
    // Case and spaces do not count, for custom tags as well. B names no tag and does not answer to
    // "None".
    EXPECT_EQ(find("button 1") + find("None") + find("nextbutton"), "AC");
    // Ends switched off after a second round, so a tag that was entered again on enabling must
    // have been taken out again.
    for (const bool enabled : {false, true, false}) canvas.SetEnabled(enabled);
    EXPECT_EQ(find("Button1"), "");
}

TEST_F(Helpers, IdentifiersPathsLayersAndStretching) {
    // A letter or underscore may come first, digits may follow, and the accented letter shows that
    // letters outside ASCII are refused.
    const std::pair<const char*, bool> identifiers[] = {{"a1_b", true},       {"_x", true},   {"Z", true},
                                                        {"1abc", false},      {"a-b", false}, {"a b", false},
                                                        {"caf\u00e9", false}, {"", false}};
    for (const auto& [text, valid] : identifiers) {
        EXPECT_EQ(UIExtensionMethods::IsValidIndentifier(text), valid) << text;
    }
    EXPECT_EQ(KelvoLayerName{"No such layer"}.LayerIndex(), 0);

    Show(R"({"name": "Panel", "UIRect": {"left": 40, "bottom": 40, "width": 100, "height": 60}, "children": [
              {"name": "Child", "UIRect": {"width": 10, "height": 10}}]},
            {"name": "Other", "UIRect": {"left": 300, "bottom": 300, "width": 20, "height": 20}})");
    EXPECT_EQ(KelvoUIUtils::GetComponentPath(Get("Child")),
              "/" + Get("Panel").Object().Parent()->Name() + "/Panel/Child");
    // Without a parent given the child keeps its own. The margin of 4 counts on each side, so the
    // size grows by 8: the panel's 100 by 60 becomes 108 by 68.
    UIExtensionMethods::SetParentAndStretch(Get("Child"), nullptr, 4);
    // A negative margin shrinks: 2 off each side of 108 by 68 leaves 104 by 64, starting at 36 + 2
    // = 38.
    UIExtensionMethods::SetParentAndStretch(Get("Other"), &Get("Child"), -2);
    Step();
    EXPECT_EQ(Get("Child").SizeDelta(), Vec2(8));
    EXPECT_EQ(Placement("Child"), Vec4(36, 36, 108, 68));
    EXPECT_EQ(Get("Other").Object().Parent(), &Get("Child").Object());
    EXPECT_EQ(Placement("Other"), Vec4(38, 38, 104, 64));
}
