/*
 * Drives the debug panel through its drawn GUI: tests register sections, open the panel, press
 * buttons by label and read back the labels. A press takes effect over stepped frames, so each
 * check comes after some. The later tests cover the memory texts, the time between hand-backs of
 * freed memory and the frame rate counter.
 */
#include <gmock/gmock.h>

#include "devtools/DevToolsTest.h"
#include "devtools/gui/Gui.h"
#include "devtools/panel/DebugDataAsset.h"
#include "devtools/panel/DebugMemoryInfo.h"
#include "devtools/panel/DebugPanel.h"
#include "engine/canvas/events/UIEvents.h"
#include "engine/core/Memory.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class DebugPanelTest : public DevToolsTest {
protected:
    // The settings are spliced as they stand into the component's JSON, so they must be whole key
    // and value pairs without braces.
    DebugPanel& MakePanel(const std::string& a_settings = "") {
        auto& panel = *Spawn(R"({"name": "Panel", "DebugPanel": {)" + a_settings + "}}").GetComponent<DebugPanel>();
        panel.SetEnabled(true);
        return panel;
    }

    void Open() {
        DebugPanel::Show();
        RunFor(0.5);
    }

    // The panel comes first because registering with false does not create one and the section
    // would be lost. What a_draw captures by reference has to outlive the frames the test still
    // steps.
    void OpenSection(Callback<> a_draw) {
        MakePanel();
        DebugPanel::RegisterSection("Section", 0, std::move(a_draw), false);
        Open();
        PressGui("Section");
    }
};

TEST_F(DebugPanelTest, OrdersItsSections) {
    // Registered as B 2, C 1, A 1. Priority puts the lower number first and settles the tie of A
    // and C by title; InitOrder keeps the order of registration.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Priority", {"A", "C", "B"}}, {"Title", {"A", "B", "C"}}, {"InitOrder", {"B", "C", "A"}}};
    for (const auto& [order, names] : cases) {
        Restart();
        MakePanel(R"("m_sortOrder": ")" + order + '"');
        for (const auto& [name, priority] : {std::pair{"B", 2}, {"Gone", 0}, {"C", 1}, {"A", 1}}) {
            DebugPanel::RegisterSection(name, priority, {}, false);
        }
        DebugPanel::UnregisterSection("Gone");
        Open();
        auto labels = GuiLabels();
        labels.resize(3);
        EXPECT_EQ(labels, names) << order;
    }
}

TEST_F(DebugPanelTest, IsMadeOnlyOnRequestAndExistsOnce) {
    DebugPanel::RegisterSection("Dropped", 0, {}, false);
    EXPECT_FALSE(DebugPanel::Exists());
    DebugPanel::RegisterSection("Kept", 0, {}, true);
    ASSERT_TRUE(DebugPanel::Exists());
    DebugPanel* first = DebugPanel::Get();
    EXPECT_THAT(first->Name(), testing::EndsWith(" [Auto Created]"));

    // The second panel reports the clash and draws nothing, and destroying it must not clear the
    // shared instance, which is still the first.
    SceneObject& second = MakePanel().Object();
    EXPECT_TRUE(m_log.Take("DebugPanel. Found another instance. 'Panel'. Only allowed one."));
    Step(3);
    EXPECT_THAT(GuiLabels(), IsEmpty());

    second.Destroy();
    Step();
    EXPECT_EQ(DebugPanel::Get(), first);
    first->Object().Destroy();
    Step();
    EXPECT_FALSE(DebugPanel::Exists());
}

TEST_F(DebugPanelTest, ItsButtonsOpenAndCloseItAndItShieldsTheCanvasesMeanwhile) {
    std::vector<bool> changes;
    DebugPanel::OnDebugVisiblityChanged().Add([&changes](bool a_open) { changes.push_back(a_open); });
    DebugPanel::Get()->SetEnabled(true);
    Step(3);
    EXPECT_THAT(UIEvents::Raycast({640, 360}), IsEmpty());

    PressGui("Open Debug");
    // The panel is already open here, and the repeated request must not announce a second change:
    // the list at the end holds one true.
    DebugPanel::Show();
    RunFor(0.5);
    EXPECT_TRUE(DebugPanel::IsOpen());
    EXPECT_EQ(UIEvents::Raycast({640, 360}).size(), 1u);
    EXPECT_THAT(GuiLabels(), Contains("Memory"));

    PressGui("Close Debug");
    RunFor(0.5);
    EXPECT_THAT(GuiLabels(), ElementsAre("Open Debug"));
    EXPECT_THAT(UIEvents::Raycast({640, 360}), IsEmpty());
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(DebugPanelTest, ScalesByItsReferenceWidthWithinLimits) {
    MakePanel(R"("m_scaleDebugPanel": true, "m_onlyScaleForBiggerScreens": false)");
    Open();
    const auto widthAfter = [this](const char* a_button, int a_presses) {
        for (int i = 0; i < a_presses; ++i) PressGui(a_button);
        return GuiBounds("Close Debug").width;
    };
    // A button 200 units wide covers 200 * 1280 / reference width in pixels: 333.3 at 768 and
    // 187.5 at 1365. Presses add up from call to call; sixty and thirty of them overshoot both
    // ends, so the width stops at the limits.
    const float pixelsByUnits = 1280.0f * 200.0f;
    EXPECT_NEAR(widthAfter("Chunkier", 1), pixelsByUnits / 768, 1);
    EXPECT_NEAR(widthAfter("Slimmer", 2), pixelsByUnits / 1365, 1);
    EXPECT_NEAR(widthAfter("Slimmer", 60), pixelsByUnits / DebugPanel::k_widest, 1);
    EXPECT_NEAR(widthAfter("Chunkier", 30), pixelsByUnits / DebugPanel::k_narrowest, 1);
}

TEST_F(DebugPanelTest, ASectionThatThrowsLeavesTheOthersWorking) {
    // The exception leaves from inside two nested GUI scopes. Both have to be closed on the way
    // out, or what is drawn afterwards would stay disabled or inside the row.
    OpenSection([] { Gui::Row("Row", [] { Gui::Disabled([] { throw std::runtime_error("Broken"); }); }); });
    // Removes itself while it is being drawn, so the set of sections changes during the panel's
    // own pass over it.
    DebugPanel::RegisterSection("Leaver", 1, [] { DebugPanel::UnregisterSection("Leaver"); }, false);
    Step();
    EXPECT_THAT(GuiLabels(), IsSupersetOf({"Error in the code! See console!", "Broken", "Leaver"}));
    PressGui("Leaver");
    EXPECT_THAT(GuiLabels(), testing::Not(Contains("Leaver")));
    EXPECT_TRUE(m_log.Take("Broken"));
}

TEST_F(DebugPanelTest, IntControlsStepWithinTheirRange) {
    int value = 8;
    int changes = 0;
    // From 8, the first plus is held at 10, the second changes nothing and the minus gives 7,
    // hence two changes. A true result adds 1 to the count.
    OpenSection([&] { changes += DebugPanel::DebugIntControls("Laps", value, 0, 10, 3); });
    for (const char* button : {"  +  ", "  +  ", "  -  "}) PressGui(button);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(changes, 2);
}

TEST_F(DebugPanelTest, ADataAssetReportsEachEdit) {
    struct Tuning : DebugDataAsset {
        void DoRenderDebugMenu() override {
            laps = DebugExposeIntVariable(laps, "Laps");
            grip = DebugExposeFloatVariable(grip, "Grip");
            wet = DebugExposeBoolVariable(wet, "Wet");
            level = static_cast<LogLevel>(DebugExposeEnumVariable(level, "Level", 2));
        }
        int laps = 12;
        float grip = 1.0f / 3.0f;
        bool wet = false;
        LogLevel level = LogLevel::Info;
    } tuning;
    int changes = 0;
    int events = 0;
    tuning.OnDataChangeEvent.Add([&events] { ++events; });
    OpenSection([&] { changes += tuning.RenderDebugMenu(); });
    EXPECT_EQ(changes, 0);

    // Fields are found by the value they show, where 1.0f / 3.0f reads 0.3333333. The text many is
    // no number and turns laps into 0.
    for (const auto& [field, text] : {std::pair{"12", "many"}, {"0.3333333", "2.5"}}) {
        PressGui(field);
        Send(TextInput{text});
        Step(2);
    }
    PressGui("");
    PressGui("Error");
    EXPECT_EQ(std::tuple(tuning.laps, tuning.grip, tuning.wet, tuning.level),
              std::tuple(0, 2.5f, true, LogLevel::Error));
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(events, 3);
}

TEST(DebugMemoryInfo, ChoosesItsUnit) {
    // Kilobytes are cut, not rounded, and padded to four digits: 1536 / 1024 is 1.5 and reads
    // 0001. Five gigabytes still read in megabytes, and 5LL keeps that shift from overflowing an
    // int.
    const std::pair<std::int64_t, std::string> cases[] = {
        {1023, "1023B"}, {1536, "0001KB"}, {(1 << 20) - 1, "1023KB"}, {3 << 20, "3.00MB"}, {5LL << 30, "5120.00MB"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(DebugMemoryInfo::UsedMemoryText(bytes), "Used Memory: " + text);
}

TEST_F(DebugPanelTest, MemoryShowsTheTimeBetweenTheLastTwoHandBacksOfFreedMemory) {
    MakePanel();
    Spawn(R"({"DebugMemoryInfo": {}})");
    Open();
    PressGui("Memory");
    const auto shown = [] {
        const auto labels = GuiLabels();
        const auto line = std::ranges::find_if(labels, [](const std::string& a_label) {
            return a_label.starts_with("Seconds since last Garbage Collection: ");
        });
        return line == labels.end() ? "" : line->substr(line->rfind(' ') + 1);
    };
    EXPECT_EQ(shown(), "0.00");
    Memory::ReturnFreed();
    Step();
    const std::string first = shown();
    RunFor(1.5);
    EXPECT_EQ(shown(), first) << "until the next one";
    Memory::ReturnFreed();
    Step();
    EXPECT_NEAR(std::stod(shown()), 1.5, 0.05);
}

class FPSCounterTest : public DevToolsTest {};

TEST_F(FPSCounterTest, AppearsLateInItsCornerAndCountsUpToSixty) {
    m_host.Resize({1920, 1080});
    Spawn(R"({"KelvoFPSCounter": {"m_fadeIn": 0}})");
    RunFor(2.9);
    EXPECT_THAT(GuiLabels(), IsEmpty());

    // At 120 frames a second the counter still reads 60, its upper limit.
    RunFor(2.5, 1.0 / 120);
    const Rect box = GuiBounds("FPS: 60");
    EXPECT_NEAR(glm::distance(box.Size(), Vec2(230.04f, 81)), 0, 0.01);
    EXPECT_NEAR(glm::distance(box.Max(), Vec2(1920, 1080) - 14.04f), 0, 0.01);

    RunFor(2, 1 / 24.5);
    // Frames of zero duration give no usable rate and must not spoil the reading; 24.5 frames a
    // second round up to 25.
    Step(3, 0.0);
    RunFor(1, 1 / 24.5);
    EXPECT_THAT(GuiLabels(), ElementsAre("FPS: 25"));
}
