/*
 * Checks the timing and slot choice of the short messages on the race screen. Each test shows a
 * message through the controller, lets time pass and reads a slot's scale, which grows to 1, stays
 * there and shrinks until the slot is hidden. Times are counted from the latest message, so the
 * order of the RunFor calls matters.
 */
#include <optional>
#include <string>

#include "engine/canvas/CanvasTest.h"
#include "game/screens/race/UIRaceScreenFeedbackController.h"

namespace {

/// Three message slots with the default timings.
class RaceMessagesTest : public CanvasTest {
protected:
    RaceMessagesTest() {
        Show(
            R"({"name": "Messages", "UIRaceScreenFeedbackController": {"m_feedbackItems": ["First", "Second", "Third"]},
                 "children": [{"name": "First", "template": "ui/race/Message"},
                              {"name": "Second", "template": "ui/race/Message"},
                              {"name": "Third", "template": "ui/race/Message"}]})");
    }

    static UIRaceScreenFeedbackController& Messages() {
        return *Scenes::Current().FindObject("Messages")->GetComponent<UIRaceScreenFeedbackController>();
    }
    /// The slot's size, or nothing while it is hidden.
    static std::optional<float> Scale(std::string_view a_slot) {
        const SceneObject& slot = *Scenes::Current().FindObject("Messages")->FindChild(a_slot);
        if (!slot.IsActiveSelf()) return std::nullopt;
        return slot.GetTransform().LocalScale().x;
    }
    void Say(const std::string& a_text) { Messages().Show(a_text, UIRaceScreenFeedbackController::FeedbackType::Info); }
};

TEST_F(RaceMessagesTest, AMessageGrowsStaysAndShrinksAway) {
    EXPECT_EQ(Scale("First"), std::nullopt);
    Say("Spun Out!");
    Step();
    // One step into the growth the slot is already active but still small.
    EXPECT_LT(Scale("First"), 0.2f);
    RunFor(0.35);
    EXPECT_EQ(Scale("First"), 1.0f);
    // With the 0.35 seconds before it, this goes past the end of the full-size time and into the
    // shrinking, which another 0.3 seconds finish.
    RunFor(5.0);
    EXPECT_LT(Scale("First"), 1.0f);
    RunFor(0.3);
    EXPECT_EQ(Scale("First"), std::nullopt);

    Say("Great Corner!");
    Step();
    EXPECT_NE(Scale("First"), std::nullopt) << "an idle slot is used again";
    EXPECT_EQ(Scale("Second"), std::nullopt);
}

TEST_F(RaceMessagesTest, ANewMessageSendsTheShownOneAwayAndTakesTheNextSlot) {
    Say("Off Road");
    // One second is well inside the first message's normal stay, so it is the second message that
    // makes it shrink.
    RunFor(1.0);
    Say("Great Corner!");
    RunFor(0.2);
    EXPECT_LT(Scale("First"), 1.0f);
    // An empty optional compares below any number, so this also proves that the second slot is
    // visible.
    EXPECT_GT(Scale("Second"), 0.0f);
    RunFor(0.2);
    EXPECT_EQ(Scale("First"), std::nullopt);
    EXPECT_EQ(Scale("Second"), 1.0f);
    EXPECT_EQ(Scale("Third"), std::nullopt);
}

}  // namespace
