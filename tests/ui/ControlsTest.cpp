/*
 * Drives buttons, switches, tabs, sliders and input fields with simulated pointer and key input,
 * and checks when a press counts. The thread through many of the tests is the gate in
 * GestureController: a press that is let through shuts it for a while, and so does waiting for
 * screens. The tests of controls build a layout from JSON, act on it, and read back the screen's
 * notes, the events sent or the controls' own state. A Tap gets through straight after an earlier
 * press, while a bare Click can fall in the lockout, so the two are not interchangeable.
 */
#include "ui/UITest.h"
#include "ui/controls/GatedControls.h"
#include "ui/controls/GestureController.h"
#include "ui/controls/KelvoButton.h"
#include "ui/controls/KelvoRapidActionButton.h"
#include "ui/controls/KelvoSlider.h"
#include "ui/controls/KelvoToggle.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/controls/ToggleSwitchGroup.h"
#include "ui/text/KelvoText.h"

class GatedControls : public UITest {
protected:
    /// A square of that name, which many places from the left, with those further components.
    static std::string Square(const std::string& a_name, int a_place, const std::string& a_components) {
        // Doubled braces come out of Format as single ones. Places are 110 apart and squares 100
        // wide, so place 2 starts at 220 and neighbours keep a gap of 10. The components are
        // pasted in as they are and must not end in a comma.
        return Format(
            R"({{"name": "{0}", "UIRect": {{"left": {1}, "width": 100, "height": 100}}, "Image": {{}}, {2}}})", a_name,
            a_place * 110, a_components);
    }
    SpyScreen& ShowPedal(const std::string& a_fields) {
        return ShowScreen(Square("Pedal", 0, R"("UISleepUpdate": {}, "KelvoRapidActionButton": {)" + a_fields + "}"));
    }
};

TEST_F(GatedControls, GateLocksOutAfterAPressAndWhileScreensLoad) {
    using namespace GestureController;
    Settle();
    // Asking is not neutral: a true answer counts as a press and starts the lockout, which is why
    // the same question fails further down with no other press between.
    EXPECT_TRUE(CanPressButton(0.5f, false));
    RunFor(0.7);
    EXPECT_FALSE(CanPressButton(0.0f, false));
    // The second argument gets a press through the lockout, but not through the wait for screens
    // below.
    EXPECT_TRUE(CanPressButton(0.0f, true));
    RunFor(0.2);
    EXPECT_FALSE(CanPressButton(0.0f, false));
    SetWaitingForScreens(true);
    // Lets the lockout run out, so that the refusal which follows can come from the wait alone.
    Settle();
    EXPECT_FALSE(CanPressButton(0.0f, true));
    SetWaitingForScreens(false);
    Step(3);
    // Ending the wait does not open the gate at once: it is still shut after three frames and open
    // after the fourth.
    EXPECT_FALSE(CanPressButton(0.0f, true));
    Step();
    EXPECT_TRUE(CanPressButton(0.0f, false));
}

TEST_F(GatedControls, PlacedButtonFindsItsScreenAndIsDeafInTheLockoutAndWhileThatCloses) {
    WriteAsset("Next.json", Square("Go", 0, R"("KelvoButton": {"m_actionType": "Next", "m_onClickSound": "Confirm"})"));
    SpyScreen& screen = ShowScreen(R"({"template": "Next"}, )" + Square("Late", 1, R"("CanvasGroup": {})"));
    Tap("Go");
    // Follows the Tap with no time between, so it falls in the lockout: two clicks leave one note
    // and one sound.
    Click(Middle("Go"));
    EXPECT_EQ(screen.TakeNotes(), "next Go");
    EXPECT_EQ(TakeEvents(), "PlayButtonPressedSound");

    // Made by code, a button has no relay of its own until it is given an action.
    KelvoButton& late = Get("Late").Object().AddComponent<KelvoButton>();
    late.SetActionType(ButtonActionType::OnBackButton);
    Tap("Late");
    EXPECT_EQ(TakeEvents(), "RaycastAndBack");
    late.SetAction(ButtonActionType::Next, {}, {}, {});
    Tap("Late");
    EXPECT_EQ(screen.TakeNotes(), "next Late");
    // Without this the lockout from the last Tap could refuse the click, and the closing screen
    // would prove nothing.
    Settle();
    screen.Close();
    Click(Middle("Go"));
    EXPECT_EQ(screen.TakeNotes(), "");
}

TEST_F(GatedControls, CustomActionGivenWhileHiddenSurvivesTheButtonsFirstShowing) {
    Show(Square("Hidden", 0, R"("CanvasGroup": {})"));
    SceneObject& hidden = Get("Hidden").Object();
    hidden.SetActive(false);
    KelvoButton& button = hidden.AddComponent<KelvoButton>();
    int clicks = 0;
    // Given before the object has ever been active, so whatever the button sets up on its first
    // showing must leave this action in place.
    button.SetCustomAction([&clicks] { ++clicks; });
    hidden.SetActive(true);
    Settle();
    Tap("Hidden");
    EXPECT_EQ(clicks, 1);
}

TEST_F(GatedControls, ButtonOutsideAScreenRoutesTheActionThatHoldsWhenItsDelayEnds) {
    Show(Square("Go", 0, R"("KelvoButton": {"m_delayActionBy": 0.2, "m_hapticFeedback": "Success",
        "m_actionType": "OnBackButton", "m_disabledActionType": "OpenPopup", "m_disabledTargetPopup": "GenericInfo"})"));
    Tap("Go");
    EXPECT_EQ(TakeEvents(), "HapticFeedback:Success");
    Settle();
    EXPECT_EQ(TakeEvents(), "RaycastAndBack");
    Tap("Go");
    // The tap was taken while the button was interactable, but the action is picked when the 0.2
    // second delay ends, so the disabled one is routed.
    Get<KelvoButton>("Go").SetInteractable(false);
    Settle();
    EXPECT_EQ(TakeEvents("Popup"), "OpenPopup:GenericInfo");
}

TEST_F(GatedControls, HeldButtonTicksByItsKindUnlessTheScreenRefuses) {
    SpyScreen& screen = ShowPedal(R"("m_actionType": "Gas", "m_isPressureSensitive": true)");
    // The same hold of 1.2 seconds gives Gas one tick and Primary three. When the screen refuses,
    // start and end are still reported and just the ticks are missing.
    const std::tuple<RapidActionType, bool, const char*> cases[] = {
        {RapidActionType::Gas, true, "start, tick, end"},
        {RapidActionType::Primary, true, "start, tick, tick, tick, end"},
        {RapidActionType::Primary, false, "start, end"}};
    for (const auto& [action, allowed, notes] : cases) {
        Get<KelvoRapidActionButton>("Pedal").SetActionType(action);
        screen.allowsActions = allowed;
        Send(PointerInput{PointerInput::Action::Press, Middle("Pedal"), PointerInput::k_mouse, 1.5f});
        RunFor(1.2);
        Release(Middle("Pedal"));
        EXPECT_EQ(screen.TakeNotes(), notes);
        Settle();
    }
    EXPECT_EQ(screen.pressure, 1.5f);
}

TEST_F(GatedControls, SlidingOntoAHeldButtonPressesItOnlyWhileItIsInteractable) {
    SpyScreen& screen = ShowPedal(R"("m_actionType": "Gas")");
    // The pointer goes down on empty space and stays down for both passes, so the pedal is entered
    // by sliding and left by sliding, without a press or release of its own.
    Press({900, 100});
    for (const bool interactable : {true, false}) {
        Get<KelvoRapidActionButton>("Pedal").SetInteractable(interactable);
        Move(Middle("Pedal"));
        Move({900, 100});
        EXPECT_EQ(screen.TakeNotes(), interactable ? "start, tick, end" : "");
    }
}

TEST_F(GatedControls, MappedKeyWaitsUntilNothingCoversTheButton) {
    SpyScreen& screen = ShowPedal(R"("m_actionType": "Gas", "m_keyMappings": ["Space"])");
    Canvas& cover = Show(R"({"Image": {}})", R"({"m_sortingOrder": 5})");
    // The key goes down once and is held while the cover is removed. The start must therefore come
    // from the button looking again at a held key, not from a new key event.
    Send(KeyInput{Key::Space, true});
    EXPECT_EQ(screen.TakeNotes(), "");
    cover.SetEnabled(false);
    Settle();
    Send(KeyInput{Key::Space, false});
    EXPECT_EQ(screen.TakeNotes(), "start, tick, end");
}

TEST_F(GatedControls, SwitchGroupKeepsExactlyOneOnAndForgetsASwitchThatLeaves) {
    const std::string member =
        R"("ToggleSwitch": {"m_toggleSwitchGroup": "Group", "m_onClickSound": "Confirm", "m_disabledSound": "Back"})";
    Show(Square("A", 0, member) + "," + Square("B", 1, member) +
         R"(, {"name": "Group", "ToggleSwitchGroup": {}}, {"name": "Other", "ToggleSwitchGroup": {}})");
    std::string heard;
    for (const std::string name : {"A", "B"}) {
        // The name is captured by value because the loop variable is gone by the time a switch
        // calls back.
        Get<ToggleSwitch>(name).AddValueChangedListener(
            [&heard, name](bool a_on) { heard += name + (a_on ? "+" : "-"); });
    }
    for (const char* name : {"A", "B", "B"}) Tap(name);
    // Each tap reports the other switch off and then the tapped one on, even if nothing changes:
    // the third tap, on B which is already on, adds "A-B+" again but plays the disabled sound.
    EXPECT_EQ(heard, "B-A+A-B+A-B+");
    EXPECT_EQ(TakeEvents(), "PlayOneShotSound:Confirm PlayOneShotSound:Confirm PlayOneShotSound:Back");

    auto& group = Get<ToggleSwitchGroup>("Group");
    // B takes its state along. Turning A on no longer turns B off, and the old group rejects B as
    // a stranger by throwing.
    Get<ToggleSwitch>("B").SetGroup(&Get<ToggleSwitchGroup>("Other"));
    Tap("A");
    EXPECT_TRUE(Get<ToggleSwitch>("B").IsOn());
    EXPECT_THROW(group.NotifyToggleOn(&Get<ToggleSwitch>("B")), std::invalid_argument);
    // Gets past the rule that one switch stays on, and must leave that rule in force afterwards.
    group.SetAllTogglesOff();
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_FALSE(group.AllowSwitchOff());

    group.SetAllowSwitchOff(true);
    heard.clear();
    for (int i = 0; i < 2; ++i) Tap("A");
    auto& left = Get<ToggleSwitch>("A");
    // A disabled switch leaves its group: it can still be set and still reports the change, but
    // the group no longer counts it as on.
    left.SetEnabled(false);
    left.Set(true);
    EXPECT_EQ(heard, "A+A-A+");
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(GatedControls, TabsShowOnlyTheirOwnPage) {
    Show(Square("A", 0, R"("KelvoTab": {"m_panel": "Panel", "m_toggleGroup": "Tabs", "m_isOn": true})") + "," +
         Square("B", 1, R"("KelvoCanvasTab": {"m_canvas": "Page", "m_toggleGroup": "Tabs"})") +
         R"(, {"name": "Tabs", "ToggleGroup": {}}, {"name": "Elsewhere", "ToggleGroup": {}},
         {"name": "Panel", "UIRect": {}}, {"name": "Page", "Canvas": {}})");
    const SceneObject& panel = Get("Panel").Object();
    EXPECT_FALSE(Get<Canvas>("Page").IsEnabled());
    Tap("B");
    Click(Middle("A"));  // within the lockout
    EXPECT_TRUE(Get<Canvas>("Page").IsEnabled());
    // A KelvoTab turns its panel's object on and off, whereas a KelvoCanvasTab leaves the object
    // alone and enables or disables the canvas.
    EXPECT_FALSE(panel.IsActiveSelf());

    auto& moved = Get<KelvoCanvasTab>("B");
    moved.SetGroup(&Get<ToggleGroup>("Elsewhere"));
    // The copy has to belong to the group set at run time, not to "Tabs", which the layout named.
    const SceneObject& copy = moved.Object().Instantiate(moved.Object().Parent());
    Step();
    EXPECT_EQ(copy.GetComponent<KelvoCanvasTab>()->Group(), &Get<ToggleGroup>("Elsewhere"));
}

TEST_F(GatedControls, SliderReportsThePlayersChangesButNotTheCodes) {
    Show(Square("Volume", 0, R"("KelvoSlider": {"m_fill": "Fill"},
        "children": [{"name": "Fill", "UIRect": {}}, {"name": "Label", "KelvoText": {}}])"));
    auto& slider = Get<KelvoSlider>("Volume");
    std::vector<float> reported;
    slider.OnChangeAction.Add([&](float a_value) { reported.push_back(a_value); });
    // Moves the slider away from the middle without a report, so that the click there is a real
    // change, from 0.9 to 0.5.
    slider.SetValue(0.9f);
    Click(Middle("Volume"));
    EXPECT_EQ(reported, std::vector{0.5f});
    EXPECT_EQ(Get<Text>("Label").GetText(), "0.50");
    // At -1 the same 0.5 is shown with four decimals, against two before.
    slider.SetPrecision(-1);
    slider.RefreshShownValue();
    EXPECT_EQ(Get<Text>("Label").GetText(), "0.5000");
}

TEST_F(GatedControls, SliderOnAClosingScreenStaysPut) {
    SpyScreen& screen = ShowScreen(Square("Volume", 0, R"("KelvoSlider": {"m_fill": "Fill"},
        "children": [{"name": "Fill", "UIRect": {}}])"));
    auto& slider = Get<KelvoSlider>("Volume");
    const PointerEvent middle{.position = Middle("Volume")};
    slider.SetValue(0.9f);
    screen.Close();
    // The handlers are called directly, so the slider itself has to refuse, whether or not a
    // closing screen still gets pointer input. Accepting the press would give 0.5.
    slider.OnPointerDown(middle);
    slider.OnDrag(middle);
    slider.OnMove({-1.0f, 0.0f});
    EXPECT_EQ(slider.Value(), 0.9f);
}

TEST_F(GatedControls, FieldWaitsForTheGateButTriggersAndCopyingDoNot) {
    Show(Square("Trigger", 0, R"("KelvoEventTrigger": {})") + "," +
         Square("Field", 1, R"("KelvoInputField": {"m_label": "Typed"}, "children": [{"name": "Typed", "Text": {}}])") +
         "," + Square("Code", 2, R"("Text": {"m_text": "A-42"}, "CopyButtonTextToClipboard": {})"));
    int presses = 0;
    Get<EventTrigger>("Trigger").On(EventTrigger::Kind::PointerDown).Add([&] { ++presses; });
    Tap("Trigger");
    // No time passes between these clicks. The trigger counts its second press and the text is
    // copied all the same, while the field stays closed until the later Tap.
    for (const char* name : {"Trigger", "Code", "Field"}) Click(Middle(name));
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(m_host.Clipboard(), "A-42");
    EXPECT_FALSE(Get<InputField>("Field").IsEditing());
    Tap("Field");
    EXPECT_TRUE(Get<InputField>("Field").IsEditing());
}
