/*
 * Drives a scrolling list with drags, flicks, wheel notches, snaps and glides, and checks where
 * its entries end up. MakeList builds a screen and runs one frame; from then on the helpers find
 * the list and its items by name, so a test that makes several destroys each before the next.
 * Positions are measured along the scrolling axis, which lets both axes share expected numbers. An
 * unscrolled list rests with entry n at 10 + 110n.
 */
#include <numeric>

#include "ui/UITest.h"
#include "ui/lists/KelvoScrollRect.h"
#include "ui/text/KelvoText.h"

/// Reads its entry from a table, as the items of a real list do.
class TableItem final : public KelvoScrollerItem {
public:
    void OnIndexChanged(int a_index) override {
        // The index is checked before the base class uses it, so handing a recycled item a row
        // beyond a shrunken count fails the test that did it.
        EXPECT_GE(a_index, 0);
        EXPECT_LT(a_index, GetComponentInParent<KelvoScrollRect>(true)->ItemCount());
        KelvoScrollerItem::OnIndexChanged(a_index);
    }
};
REGISTER_TYPE(TableItem);

/// Items of 100 units, 10 apart, in a viewport of 600; every test runs on both axes.
class Lists : public UITest, public testing::WithParamInterface<Axis> {
protected:
    // a_fields is pasted in ahead of m_type, so a non-empty one must end with a comma. Doubled
    // braces come out of Format as single ones. The frame at the end gives the list a chance to
    // lay out before anything is measured.
    KelvoScrollRect& MakeList(int a_count, const std::string& a_fields = "", const char* a_action = "ToggleSelected") {
        m_screen = &ShowScreen(Format(
            R"({{"name": "List", "UIRect": {{"width": 600, "height": 600}}, "Image": {{}}, "KelvoScrollRect": {{{0}
                 "m_type": "{1}", "m_itemTemplate": "Item", "m_components": {{"m_viewport": ".", "m_content": "Items"}}}},
                 "children": [{{"name": "Items", "UIRect": {{}}, "CanvasGroup": {{}}}},
                   {{"name": "Item", "UIRect": {{"width": 100, "height": 100}}, "Image": {{}}, "KelvoText": {{}},
                     "TableItem": {{"m_itemText": ".", "m_allowDeselection": true, "m_useProceduralExpansion": true,
                                    "m_expansionDeltaY": 100}},
                     "ItemEventCollector": {{}}, "KelvoButton": {{"m_actionType": "{2}"}}}}]}})",
            a_fields, GetParam(), a_action));
        auto& list = Get<KelvoScrollRect>("List");
        list.SetItemCount(a_count);
        Step();
        return list;
    }
    /// From the first entry towards the last.
    static Vec2 Along() { return GetParam() == Axis::Horizontal ? Vec2(1, 0) : Vec2(0, -1); }
    /// Positive moves on to later entries.
    void Scroll(float a_units) {
        // Along() has one non-zero component, so the sum is its sign: Scroll(55) drags by -55 on
        // the horizontal axis and by 55 on the vertical one.
        Get<KelvoScrollRect>("List").Drag(-a_units * (Along().x + Along().y));
        Step();
    }
    void ScrollSteadily(float a_step, int a_frames) {
        for (int frame = 0; frame < a_frames; ++frame) Scroll(a_step);
    }
    std::vector<TableItem*> Pool() { return Get("Items").GetComponentsInChildren<TableItem>(); }
    TableItem& Item(int a_index) {
        const auto pool = Pool();
        return *pool.at(std::ranges::find(pool, a_index, &TableItem::Index) - pool.begin());
    }
    Vec2 MiddleOf(int a_index) { return Item(a_index).GetRect().ScreenBounds().Center(); }
    /// In canvas units from the viewport's start to the entry's.
    int StartOf(int a_index) {
        const float length = Item(a_index).GetRect().Size()[IndexOf(GetParam())];
        // Halving turns screen distances into canvas units, and 300 is half the viewport. An entry
        // in the very middle gives 0 + 300 - 50 = 250.
        return RoundToInt(glm::dot(MiddleOf(a_index) - Middle("List"), Along()) / 2 + 300 - length / 2);
    }
    /// The entries in the viewport, in order.
    std::vector<int> Visible() {
        std::vector<int> indices;
        for (const TableItem* item : Pool()) {
            if (item->GetRect().ScreenBounds().Overlaps(Get("List").ScreenBounds())) indices.push_back(item->Index());
        }
        std::ranges::sort(indices, {}, [this](int a_index) { return StartOf(a_index); });
        return indices;
    }
    static std::vector<int> Range(int a_first, int a_last) {
        // Both ends are included, and Range(0, -1) is empty, which the test with a count of 0
        // relies on.
        std::vector<int> indices(a_last - a_first + 1);
        std::iota(indices.begin(), indices.end(), a_first);
        return indices;
    }

    SpyScreen* m_screen = nullptr;
};

INSTANTIATE_TEST_SUITE_P(, Lists, testing::Values(Axis::Horizontal, Axis::Vertical),
                         [](const auto& a_info) { return EnumName(a_info.param); });

TEST_P(Lists, SevenItemsShowAHundredEntriesAndStopAtBothEnds) {
    MakeList(100, R"("m_advanced": {"m_movementType": "Clamped"},)");
    // 40 drags of 55 make 2200 units, or 20 entries of 110. Entry 20 then starts at 10 and entry
    // 25 at 560, with its last 60 units cut off.
    ScrollSteadily(55, 40);
    EXPECT_EQ(Visible(), Range(20, 25));
    EXPECT_EQ(Item(20).ItemText()->GetText(), "Item 21");
    ScrollSteadily(250, 60);
    EXPECT_EQ(StartOf(99), 490);
    ScrollSteadily(-250, 60);
    EXPECT_EQ(StartOf(0), 10);
    // Seven is the most that can show at once: scrolled by 105, entry 0 has 5 units left in view
    // and entry 6 already starts at 565.
    EXPECT_EQ(Pool().size(), 7u);
}

TEST_P(Lists, LoopedListWrapsBothWaysAndKeepsItsPlaceOverAnyDistance) {
    MakeList(20, R"("m_isLooped": true,)");
    ScrollSteadily(-55, 4);
    EXPECT_EQ(Visible(), (std::vector{18, 19, 0, 1, 2, 3}));
    // Two entries undo the scroll back to 18, then come 16 full turns of 20. The content has to
    // end near its origin even after 35000 units of travel.
    ScrollSteadily(110, 2 + 20 * 16);
    EXPECT_EQ(StartOf(0), 10);
    EXPECT_LT(glm::length(Get("Items").AnchoredPosition()), KelvoScrollRect::k_rezeroThreshold);
}

TEST_P(Lists, CountCanShrinkAndGrowWithoutShowingAnEntryThatIsNotThere) {
    KelvoScrollRect& list = MakeList(100, R"("m_advanced": {"m_shortAlignment": "Middle"},)");
    ScrollSteadily(110, 50);
    list.SetItemCount(60);
    // Entry 50 of 100 was the first in view, 50 from the end; in a list of 60 the entry at that
    // distance is 10.
    EXPECT_EQ(Visible(), Range(10, 15));
    for (const int count : {3, 0, 6, 2, 50, 3}) {
        list.SetItemCount(count);
        list.RefreshContent();
        Step();
        EXPECT_EQ(Visible(), Range(0, std::min(count, 6) - 1)) << count;
        // Five entries need 10 + 5 * 110 = 560 units and fit in 600; six need 670.
        EXPECT_EQ(list.IsShort(), count < 6) << count;
        if (count == 50) EXPECT_EQ(Pool().size(), 7u);
    }
    // Three entries fit, so neither call may move them. Tap waits before it clicks, which would
    // give a glide time to show; entry 1 stays centred at (600 - 100) / 2 = 250.
    list.AutoScroll(2);
    list.Snap(2);
    Tap("List");
    EXPECT_EQ(StartOf(1), 250);
    EXPECT_EQ(m_screen->TakeNotes(), "select 1");
}

TEST_P(Lists, PulledPastItsStartItSpringsBackAndTheReleaseIsNoClick) {
    MakeList(100);
    const Vec2 grip = MiddleOf(0);
    Press(grip);
    Move(grip + Along() * 200.0f);
    EXPECT_EQ(StartOf(0), 160);
    Release(MiddleOf(0));
    RunFor(2);
    EXPECT_EQ(StartOf(0), 10);
    EXPECT_EQ(m_screen->TakeNotes(), "");
}

TEST_P(Lists, FlickCoastsByTheFrameAndTheWheelStillWorksBackwardsAfterIt) {
    MakeList(100);
    Press(Middle("List"));
    Move(Middle("List") - Along() * 30.0f);
    Release(Middle("List") - Along() * 30.0f);
    RunFor(6);
    // Unscrolled, entry 9 starts at 1000. 30 / 0.03375 is about 889, so the list stops with that
    // entry near 111 and entries 8 to 13 in view.
    EXPECT_NEAR(StartOf(9), 10 + 9 * 110 - 30 / 0.03375, 2);
    for (int notch = 0; notch < 25; ++notch) Send(WheelInput{{0, 1}});
    EXPECT_EQ(Visible(), Range(3, 8));
}

TEST_P(Lists, PressOnACanvasAboveDoesNotDrag) {
    MakeList(100);
    Show(R"({"Image": {}})", R"({"m_sortingOrder": 5})");
    Press(Middle("List"));
    Move(Middle("List") - Along() * 90.0f);
    EXPECT_EQ(StartOf(0), 10);
}

TEST_P(Lists, SnapsAndGlidesToAnEntry) {
    KelvoScrollRect& list = MakeList(500);
    list.Snap(12.3f);
    // Centred, entry 12 would start at 250. The fraction counts in the entry's own 100 units, not
    // in the pitch of 110, so it moves by 30 to 220.
    EXPECT_EQ(StartOf(12), 220);
    // The last is too far to glide to.
    for (const auto& [target, start] : {std::pair{30, 250}, {20, 250}, {-5, 10}, {400, 250}}) {
        list.AutoScroll(target);
        RunFor(target == 400 ? 0.1 : 12);
        EXPECT_NEAR(StartOf(std::max(target, 0)), start, 1) << target;
    }
    Tap("List");
    EXPECT_EQ(list.SelectedIndex(), 400);
}

TEST_P(Lists, SnapPutsTheEntryWhereItsKindSaysAndTheFirstAtTheStart) {
    // The 0.3 is worth 30 units and the padding 10: centred gives 250 - 30 = 220, left or top 10 +
    // 30 = 40, right 490 - 30 = 460, and bottom 300 - 100 - 10 - 30 = 160. A kind that belongs to
    // the other axis leaves the entry at 0.
    const bool across = GetParam() == Axis::Horizontal;
    // A bottom snap measures from the middle of the viewport.
    const std::pair<const char*, int> cases[] = {{"Center", 220},
                                                 {"Left", across ? 40 : 0},
                                                 {"Right", across ? 460 : 0},
                                                 {"Top", across ? 0 : 40},
                                                 {"Bottom", across ? 0 : 160}};
    for (const auto& [snap, start] : cases) {
        KelvoScrollRect& list = MakeList(100, Format(R"("m_snap": "{0}", "m_padding": 10,)", snap));
        list.Snap(12.3f);
        EXPECT_EQ(StartOf(12), start) << snap;
        list.Snap(0.2f);
        EXPECT_EQ(StartOf(0), 10) << snap;
        m_screen->Object().Destroy();
        Step();
    }
}

TEST_P(Lists, LoopedListGlidesTheShortWayRound) {
    KelvoScrollRect& list = MakeList(40, R"("m_isLooped": true, "m_startingFocus": 35,)");
    list.AutoScroll(2);
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        // From 35 to 2 it is 7 entries forwards across the end but 33 backwards. Entry 20 lies on
        // the long way alone, so seeing it in a frame means the wrong direction.
        ASSERT_EQ(std::ranges::count(Visible(), 20), 0);
    }
    EXPECT_NEAR(StartOf(2), 250, 1);
}

TEST_P(Lists, SelectionStaysWithTheEntryAndNotWithTheItem) {
    KelvoScrollRect& list = MakeList(100);
    list.SetSelectedIndex(1);
    list.SetSelectedIndex(12);
    ScrollSteadily(110, 10);
    for (const TableItem* item : Pool()) EXPECT_EQ(item->IsSelected(), item->Index() == 12);
    for (const int selected : {13, -1}) {
        Settle();
        // The first click selects 13; the second, on the same entry, clears the selection through
        // m_allowDeselection and leaves -1.
        Click(MiddleOf(13));
        EXPECT_EQ(list.SelectedIndex(), selected);
        EXPECT_FALSE(Item(12).IsSelected());
    }
    EXPECT_EQ(m_screen->TakeNotes(), "select 13, deselect 13");
}

TEST_P(Lists, ExpandedItemMakesRoomAndIsRecycledAtItsOwnSize) {
    MakeList(100, "", "ToggleExpanded");
    Click(MiddleOf(0));
    Settle();
    EXPECT_EQ(StartOf(1), 220);
    ScrollSteadily(55, 20);
    Settle();
    for (const TableItem* item : Pool()) EXPECT_EQ(item->GetRect().Size(), Vec2(100));
}

TEST_P(Lists, PoolFollowsTheViewportAndNeedsOneToBeginWith) {
    MakeList(100);
    ScrollSteadily(110, 50);
    Get("List").SetSize(GetParam(), 1000);
    Step(5);
    EXPECT_GE(Visible().size(), 9u);
    EXPECT_EQ(std::ranges::count(Visible(), 50), 1);

    Show(R"({"name": "Slit", "UIRect": {"width": 5, "height": 5},
             "KelvoScrollRect": {"m_enabled": false, "m_components": {"m_viewport": ".", "m_content": "."}}})");
    Get<KelvoScrollRect>("Slit").Snap(3);
    EXPECT_TRUE(m_log.Take("the viewport is too small!"));
}
