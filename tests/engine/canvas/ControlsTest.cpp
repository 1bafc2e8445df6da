/*
 * Drives the canvas controls with pointer, wheel, key and text events and checks their state and
 * layout. Pointer positions are in window pixels, twice the canvas units used by the JSON and by
 * Placement(), so expected values are often half of what was clicked. Send() runs a frame after
 * each event, so a press and its release fall in separate frames. Objects are looked up by name,
 * so a name a test asks for should be unique within it.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/events/UIEvents.h"

class Controls : public CanvasTest {
protected:
    void CountClicks(std::string_view a_name) {
        Get<Button>(a_name).OnClick().Add([this] { ++m_clicks; });
    }
    // Joins the names in the order the ray meets them, so that one string checks both the order
    // and what is absent.
    std::string NamesAt(Vec2 a_point) {
        std::string names;
        for (const UIHit& hit : UIEvents::Raycast(a_point)) names += hit.object->Name();
        return names;
    }

    int m_clicks = 0;
};

TEST_F(Controls, RaysMeetTheForemostFirstAndRespectMasksGroupsAndCanvases) {
    Canvas& front = Show(R"({"name": "A", "Image": {}, "CanvasGroup": {}})", R"({"m_sortingOrder": 5})");
    Show(R"({"name": "B", "Image": {}, "Canvas": {"m_overrideSorting": true, "m_sortingOrder": 9}},
            {"name": "C", "Image": {}}, {"name": "Label", "Text": {}},
            {"UIRect": {"width": 10, "height": 10}, "RectMask": {}, "children": [
              {"name": "D", "UIRect": {"width": 900, "height": 900}, "Image": {}}]})");
    // B leads with its own canvas at 9, then A at 5. The others share the lower canvas, where a
    // later sibling lies in front, so D precedes C. Label does not take the ray.
    EXPECT_EQ(NamesAt(Middle("A")), "BADC");
    // The mask is 10 units or 20 pixels wide and so reaches 10 pixels from its middle. At 20
    // pixels D is cut away, however large its own rect.
    EXPECT_EQ(NamesAt(Middle("A") + 20.0f), "BAC");
    front.SetSortingOrder(-1);
    Get<Canvas>("B").SetEnabled(false);
    // At -1 A's canvas falls behind the other, and B drops out along with its disabled canvas.
    EXPECT_EQ(NamesAt(Middle("A")), "DCA");
    Get<CanvasGroup>("A").SetBlocksRaycasts(false);
    EXPECT_EQ(NamesAt(Middle("A")), "DC");
}

class CanvasWatcher : public UIComponent {
public:
    int changes = 0;

private:
    // Counts the calls, so that a test can tell one notice from two.
    void OnCanvasChanged() override { ++changes; }
};

TEST_F(Controls, DisabledComponentStillHearsOfItsCanvas) {
    Canvas& canvas = Show(R"({"name": "Child", "UIRect": {}})");
    auto& watcher = Get("Child").Object().AddComponent<CanvasWatcher>();
    watcher.SetEnabled(false);
    canvas.SetEnabled(false);
    canvas.SetEnabled(true);
    // One call for switching the canvas off and one for on; the watcher's own disabled state does
    // not hold them back.
    EXPECT_EQ(watcher.changes, 2);
}

TEST_F(Controls, ButtonClicksOnlyWhenPressedAndReleasedWhileUsable) {
    Show(R"({"name": "Go", "UIRect": {"width": 100, "height": 50}, "Button": {}, "CanvasGroup": {},
             "children": [{"Image": {}}]})");
    CountClicks("Go");
    // The Button has no Image of its own: the press lands on its child and reaches the button from
    // there. Return then makes the second click.
    Click(Middle("Go"));
    Hit(Key::Return);
    EXPECT_EQ(m_clicks, 2);

    // None of what follows may click: a release outside, a press cut short when the window loses
    // focus, a click while the group is not interactable, and Return once Popup is shown.
    Press(Middle("Go"));
    EXPECT_EQ(Get<Button>("Go").CurrentState(), Control::State::Pressed);
    Release({5, 5});
    Press(Middle("Go"));
    Send(FocusChange{false});
    Get<CanvasGroup>("Go").SetInteractable(false);
    Click(Middle("Go"));
    Get<CanvasGroup>("Go").SetInteractable(true);
    Show(R"({"name": "Popup", "Image": {}})");
    Hit(Key::Return);
    EXPECT_EQ(m_clicks, 2);
}

TEST_F(Controls, ToggleGroupKeepsExactlyOneOn) {
    Show(R"({"ToggleGroup": {}, "RowLayout": {}, "children": [
              {"name": "A", "Image": {}, "Toggle": {"m_group": "..", "m_isOn": true}},
              {"name": "B", "Image": {}, "Toggle": {"m_group": ".."}}]})");
    // Clicking the toggle that is on must not turn it off, or the group would be left with none.
    Click(Middle("A"));
    EXPECT_TRUE(Get<Toggle>("A").IsOn());
    // The arrow moves from A, clicked last, to its neighbour; Return turns that one on, and the
    // group turns A off.
    Hit(Key::RightArrow);
    Hit(Key::Return);
    EXPECT_FALSE(Get<Toggle>("A").IsOn());
    EXPECT_TRUE(Get<Toggle>("B").IsOn());
}

TEST_F(Controls, SliderFollowsPointerAndKeys) {
    Show(R"({"name": "Volume", "UIRect": {"left": 0, "bottom": 0, "width": 200, "height": 20}, "Image": {},
             "Slider": {"m_fill": "Fill", "m_handle": "Knob", "m_maxValue": 100, "m_wholeNumbers": true},
             "children": [{"name": "Fill", "UIRect": {}, "Image": {}}, {"name": "Knob", "UIRect": {"width": 20}, "Image": {}}]})");
    const Slider& slider = Get<Slider>("Volume");
    // Pixel 101 is unit 50.5 of 200, a value of 25.25 that rounds to 25, so the fill covers 50
    // units.
    Click({101, 10});
    EXPECT_EQ(Placement("Fill"), Vec4(0, 0, 50, 20));
    // The knob spans pixels 80 to 120. It is held 12 pixels right of its middle, and that offset
    // is kept: 116 - 12 = 104 pixels, or 52 units, gives 26. The pointer's height does not matter.
    Press({112, 10});
    EXPECT_EQ(slider.Value(), 25.0f) << "taking hold of the knob off its middle must not move it";
    Move({116, 500});
    EXPECT_EQ(slider.Value(), 26.0f);
    // Past the end the value stops at 100, and the arrow key takes off 5.
    Move({2000, 10});
    Release({2000, 10});
    Hit(Key::LeftArrow);
    EXPECT_EQ(slider.Value(), 95.0f);
}

TEST_F(Controls, ScrollViewTakesTheDragFromAButtonCoastsAndSpringsBack) {
    Show(R"({"name": "View", "UIRect": {"width": 200, "height": 200}, "RectMask": {},
             "ScrollView": {"m_content": "List", "m_verticalScrollbar": "Bar"}, "children": [
               {"name": "List", "UIRect": {"top": 0, "height": 1000}, "Image": {}, "Button": {}},
               {"name": "Bar", "Scrollbar": {"m_direction": "BottomToTop"}}]})");
    ScrollView& view = Get<ScrollView>("View");
    CountClicks("List");
    // The view's top is at 320 + 100 = 420 units, so the unscrolled list, 1000 high, has its
    // bottom at -580. Adding 580 makes that 0, and the result grows towards the list's end.
    const auto scrolled = [&] { return Placement("List").y + 580; };
    const auto drag = [&](float a_pixelsPerFrame) {
        Press(Middle("View"));
        for (int frame = 1; frame <= 6; ++frame) Move(Middle("View") + Vec2(0, a_pixelsPerFrame * frame));
        // The release is back where the press was, over the button, so a count of 0 shows that the
        // view took over the drag.
        Release(Middle("View"));
    };
    drag(-20);
    EXPECT_LT(scrolled(), -10);
    RunFor(2);
    EXPECT_EQ(scrolled(), 0);
    drag(20);
    // The drag itself covers 6 * 20 pixels, or 60 units; what lies beyond that is coasting.
    RunFor(5);
    EXPECT_GT(scrolled(), 200);
    EXPECT_EQ(m_clicks, 0);

    Send(WheelInput{{0, -99}});
    // The furthest scroll is 1000 - 200 = 800, however far the wheel turns. The bar reads 0 at the
    // bottom, so 0.75 leaves a quarter of 800, which is 200.
    EXPECT_EQ(scrolled(), 800);
    EXPECT_EQ(Get<Scrollbar>("Bar").Value(), 0.0f);
    Get<Scrollbar>("Bar").SetValue(0.75f);
    EXPECT_EQ(scrolled(), 200);
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0.75f);
}

TEST_F(Controls, DropdownOpensInFrontAndClosesOnAChoiceOrAClickElsewhere) {
    Show(R"({"name": "Pick", "UIRect": {"width": 200, "height": 40}, "Image": {}, "Text": {},
             "Dropdown": {"m_options": ["Low", "Mid", "High"], "m_caption": ".", "m_list": "List"}, "children": [
               {"name": "List", "active": false, "UIRect": {"top": 40, "height": 300}, "children": [
                 {"UIRect": {"height": 40}, "Image": {}, "Toggle": {}, "children": [{"Text": {}}]}]}]},
            {"name": "Cover", "UIRect": {"bottom": 0, "height": 290}, "Image": {}, "Button": {}})");
    CountClicks("Cover");
    Click(Middle("Pick"));
    // Pick spans heights 300 to 340 and the list hangs from its lower edge. Three rows of 40 make
    // it 120 high, short of the template's 300, so it starts at 180.
    EXPECT_EQ(Placement("List(Clone)"), Vec4(468, 180, 200, 120));
    // 240 pixels are 120 units below the middle at 320, which is 200, inside the third row. Cover
    // lies there too and comes later in the canvas, so its count of 0 shows that the list opened
    // in front.
    Click(Middle("Pick") - Vec2(0, 240));
    EXPECT_EQ(Get<Text>("Pick").GetText(), "High");
    Click(Middle("Pick"));
    // A click outside closes the list without choosing, so the value stays 2.
    Click({5, 5});
    EXPECT_FALSE(Get<Dropdown>("Pick").IsOpen());
    EXPECT_EQ(Get<Dropdown>("Pick").Value(), 2);
    EXPECT_EQ(m_clicks, 0);
}

TEST_F(Controls, InputFieldEditsWholeCharacters) {
    Show(R"({"name": "Field", "Image": {}, "InputField": {"m_label": "Label", "m_text": "Zoë", "m_characterLimit": 6},
             "children": [{"name": "Label", "Text": {"m_alignment": "MiddleLeft"}}]},
            {"name": "Number", "InputField": {"m_content": "Decimal"}})");
    InputField& field = Get<InputField>("Field");
    Click(Middle("Field"));
    // Removes the whole ë, though it takes more than one byte in UTF-8. The arrow then puts the
    // caret between Z and o.
    Hit(Key::Backspace);
    Hit(Key::LeftArrow);
    // The newline is dropped. The limit of 6 counts characters, so beside Z and o there is room
    // for four: é, 1, 2 and 3.
    Send(TextInput{"é\n12345"});
    EXPECT_EQ(field.GetText(), "Zé123o");
    Send(KeyInput{Key::LeftControl, true});
    Hit(Key::A);
    Hit(Key::X);
    EXPECT_EQ(m_host.Clipboard() + '|' + field.GetText(), "Zé123o|");
    Send(KeyInput{Key::LeftControl, false});
    // Escape gives up the edit and brings back the text from before it. The key still counts as
    // taken in that frame, so code that asks can leave the press alone.
    Send(KeyInput{Key::Escape, true});
    EXPECT_TRUE(UIEvents::Current().AreKeysTaken());
    EXPECT_FALSE(field.IsEditing());
    EXPECT_EQ(Get<Text>("Label").GetText(), "Zoë");

    // A leading minus, the digits and the first point are kept; the letter, the second point and
    // the later minus are dropped.
    Get<InputField>("Number").SetText("-1a.5.-2");
    EXPECT_EQ(Get<InputField>("Number").GetText(), "-1.52");
}
