/*
 * Tests a timed sale: when it counts as running, and which items fill its two offer slots. The
 * offers are asked for at the time on the host's clock, so a test sets the clock first. The
 * returned record is kept in the fixture because replacing an offer edits that record, and the
 * next request shows the edit.
 */
#include "engine/core/data/Codec.h"
#include "items/ItemTest.h"

namespace Shop {
namespace {

class SaleTest : public ItemTest {
protected:
    static DateTime June(int a_day, int a_minute) {
        return DateTime::FromParts({2021, 6, a_day, 10, a_minute}).value();
    }

    std::string Offers(const OfferRules& a_rules) {
        m_record = m_group.GetItems(Items(), *Items().GetData(), 2, 2, a_rules, false);
        std::string offers;
        for (const auto& offer : m_record->ItemsOffered()) offers += offer.ItemID() + ' ';
        return offers;
    }

    // Dates are read day first, with or without leading zeros, so the sale runs from 1 to 8 June.
    // The order of the entries is their priority.
    const TPS_Group m_group = FromJson<TPS_Group>(Json::Parse(R"({"m_id": "window", "m_saleSetups": [{
        "m_startDateTime": {"m_dateTimeString": "1/6/2021 10:0"}, "m_endDateTime": {"m_dateTimeString": "08/06/2021 10:00"},
        "m_priorityItemEntries": [{"m_itemID": "red"}, {"m_itemID": "blue"}, {"m_itemID": "deluxe"}, {"m_itemID": "cone"}]}]})"),
                                                  "group");
    std::shared_ptr<UserTPSGroupData> m_record;
};

TEST_F(SaleTest, ASaleRunsStrictlyBetweenItsDates) {
    // Both ends are excluded: 10:00 on the first day is too early by a minute, and 10:00 on the
    // last day is already too late.
    const std::pair<DateTime, bool> cases[] = {
        {June(1, 0), false}, {June(1, 1), true}, {June(7, 59), true}, {June(8, 0), false}};
    for (const auto& [time, valid] : cases) EXPECT_EQ(m_group.HasValidSaleForDate(time), valid) << time.ToString();
    EXPECT_EQ(ToJson(UDateTime(June(5, 7))).Dump(), R"({"m_dateTimeString":"05/06/2021 10:07"})");
}

TEST_F(SaleTest, OffersSkipWhatIsOwnedAndAreReplacedInPriorityOrder) {
    m_host.SetUtcNow(June(2, 0));
    Buy("red");
    const OfferRules rules{.defaultLootTableID = "instant", .mustNotBeOwned = true};
    EXPECT_EQ(Offers(rules), "blue deluxe ");

    m_group.ReplaceItem(Items(), *m_record, m_record->ItemsOffered()[0], rules);
    EXPECT_EQ(Offers(rules), "cone deluxe ");
    // Red is owned and the other three entries have been offered, so the list is used up and the
    // default loot table supplies the tyre.
    m_group.ReplaceItem(Items(), *m_record, m_record->ItemsOffered()[1], rules);
    EXPECT_EQ(Offers(rules), "cone tyre ");

    m_host.SetUtcNow(June(9, 0));
    // After the sale both slots come from the default table, which may give the same item twice.
    EXPECT_EQ(Offers(rules), "tyre tyre ");
}

}  // namespace
}  // namespace Shop
