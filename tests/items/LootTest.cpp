/*
 * Tests loot boxes at two levels: bought boxes that wait, are skipped, opened and reloaded through
 * the inventory, and single loot steps that are parsed from JSON and rolled directly. The box
 * tests move the host's clock to bring a timer near its end, and a restart makes the later checks
 * read what was saved. The roll tests splice their entries into a one-table step, so they need no
 * box.
 */
#include <map>
#include <set>

#include "engine/core/data/Codec.h"
#include "engine/core/math/Random.h"
#include "items/ItemTest.h"

namespace Shop {
namespace {

class LootTest : public ItemTest {
protected:
    static bool Skip(const OwnedLootBox& a_box) {
        bool skipped = false;
        // The flag is read as soon as the call returns, so this relies on the callback having run
        // by then. If it is not called, the skip counts as refused.
        Items().TryToSkipLootBoxUnlockTimer(a_box, [&](bool a_skipped) { skipped = a_skipped; });
        return skipped;
    }
    static LootBoxStep StepOf(const std::string& a_entries) {
        return FromJson<LootBoxStep>(Json::Parse(R"({"m_lootTables": [{"m_tableEntries": [)" + a_entries + "]}]}"),
                                     "step");
    }
};

TEST_F(LootTest, ABoxWaitsForItsTimerAndPaysOutOnce) {
    // Just the identifier is kept, because the record is looked up afresh after the restart. 3539
    // seconds are too few to open the box and 3541 are enough.
    const std::string id = BuyBox("crate", {-60.0f, true})->RecordID();
    m_host.AdvanceTime(3539);
    Restart();
    const OwnedLootBox box = Items().GetOwnedLootBoxRecordForRecordID(id);
    EXPECT_FALSE(Items().OpenLootBox(*box));

    m_host.AdvanceTime(2);
    EXPECT_EQ(Items().OpenLootBox(*box).value().size(), 3u);
    EXPECT_FALSE(Items().OpenLootBox(*box));
    EXPECT_FALSE(Skip(box));
    Restart();
    EXPECT_EQ(Balance<Gems>(), 21);
    EXPECT_TRUE(Items().GetAllOwnedLootBoxRecords().empty());
}

TEST_F(LootTest, SkippingCostsLessAsTheTimerRunsAndNothingWhileLocked) {
    const OwnedLootBox box = BuyBox("crate");
    EXPECT_FALSE(Skip(box));
    EXPECT_GT(box->UnlockTimeRemainingSeconds(), 7000.0 * 365 * 86'400);
    m_log.TakeErrors();

    Items().UnlockLootBox(*box);
    m_host.AdvanceTime(1800);
    EXPECT_TRUE(Skip(box));
    EXPECT_EQ(Balance<Coins>(), 45);
    EXPECT_TRUE(Items().IsLootBoxReadyToOpen(*box));

    const OwnedLootBox instant = BuyBox("instant", {0.0f, true});
    EXPECT_EQ(Items().GetLootBox("instant")->GetSkipTimerCostData(*instant).value().ItemCurrencyCost(), 10);
}

TEST_F(LootTest, RecordIdentifiersStayApartThoughOpeningReseedsTheGenerator) {
    EXPECT_EQ(LootBox::ConvertStringToInt("abc"), 19'267'878);
    std::set<std::string> ids;
    for (int i = 0; i < 3; ++i) {
        // With the same seed before each purchase, identifiers drawn from this generator alone
        // would repeat and the set would hold one.
        Random::Shared().Seed(1);
        ids.insert(BuyBox("crate")->RecordID());
    }
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(LootTest, RollsFollowTheWeightsAndTheFilter) {
    const LootBoxStep step = StepOf(R"({"m_itemID": "red"}, {"m_itemID": "cone", "m_weighting": 3})");
    std::map<std::string, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[step.GetLootBoxItem().value().ItemID];
    // Red has one part in four, so 1000 of 4000 rolls. The standard deviation is about 27, which
    // puts 120 beyond four of them.
    EXPECT_NEAR(counts["red"], 1000, 120);

    Buy("cone");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(step.GetLootBoxItem({true, {}, {}}).value().ItemID, "red");
    EXPECT_FALSE(step.GetLootBoxItem({true, {"red"}, {}}));
}

TEST_F(LootTest, TablesThatLeadNowhereGiveNoPrize) {
    // The step has a single table, so index 5 points outside it.
    for (const char* entries :
         {"", R"({"m_type": "EMPTY"})", R"({"m_itemID": "red", "m_weighting": 0})", R"({"m_itemID": "unknown"})",
          R"({"m_type": "ITEM_LIST", "m_itemID": "unknown"})", R"({"m_type": "TABLE_REFERENCE_INTERNAL"})",
          R"({"m_type": "TABLE_REFERENCE_INTERNAL", "m_lootTableIndex": 5})"}) {
        EXPECT_FALSE(StepOf(entries).GetLootBoxItem()) << entries;
    }
    m_log.TakeErrors();
}

}  // namespace
}  // namespace Shop
