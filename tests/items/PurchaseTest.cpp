/*
 * Drives purchases through the item system and compares the result code, the balances and the
 * owned records afterwards. A test starts with 100 coins and no gems, and the expected balances
 * count from there. Where a restart comes in the middle, the checks after it read the inventory
 * back from the save. Change listeners are tested too, both for when they are called and for
 * leaving the list during a call.
 */
#include <climits>

#include "items/Helper.h"
#include "items/ItemTest.h"

namespace Shop {
namespace {

using PurchaseTest = ItemTest;

TEST_F(PurchaseTest, TheCatalogueFilesItemsUnderEachOfTheirClasses) {
    EXPECT_EQ(Items().GetItems(ItemClass::Of<Kart>())->size(), 3u);
    // An item is found under its base classes as well as its own, so the three karts are among
    // these seven.
    EXPECT_EQ(Items().GetItems(ItemClass::Of<BaseItem>())->size(), 7u);
    EXPECT_FALSE(Items().GetItems(ItemClass::Of<Coins>()));
    EXPECT_EQ(Items().GetItemsFromList<Kart>("mixed").size(), 2u);
    EXPECT_FALSE(Items().GetItemData<Kart>("pouch"));
    EXPECT_EQ(Items().GetAmountConsumableOwned("No.Such.Class"), 0);
    m_log.TakeErrors();
    // 90,061 seconds are 86,400 + 3,600 + 60 + 1. Once there are days the seconds are dropped,
    // while 59 seconds still show zero hours and minutes. The two texts are joined without a
    // space.
    EXPECT_EQ(Helper::SecondsToDaysHoursMinutesString(90'061) + Helper::SecondsToDaysHoursMinutesString(59),
              "1d 1h 1m0h 0m 59s");
}

TEST_F(PurchaseTest, ARefusedOrderCostsAndGrantsNothing) {
    // A pouch costs 10, so 11 of them come to 110, just above the balance. In 32 bits the total
    // for INT_MAX would wrap to -10 and look affordable, so the sum has to be made in a wider
    // type.
    const std::tuple<std::string_view, ItemOrder, Result> cases[] = {
        {"pouch", {.quantity = 11}, Result::INSUFFICIENT_FUNDS},
        {"pouch", {.quantity = INT_MAX}, Result::INSUFFICIENT_FUNDS},
        {"pouch", {.quantity = 429'496'730}, Result::INSUFFICIENT_FUNDS},  // the total is 4 in 32 bits
        {"pouch", {.quantity = -1}, Result::FAILED_OTHER},
        {"pouch", {.priceIndex = 1}, Result::NO_COST_DATA_FOUND},
        {"blue", {}, Result::PREDICATE_ITEMS_NOT_OWNED},
        {"flames", {}, Result::INVALID_ITEM_TYPE},
        {"nothing", {}, Result::INVALID_ITEM}};
    for (const auto& [id, order, result] : cases) {
        EXPECT_EQ(Buy(id, order), result) << id << order.quantity;
        // Since no refusal may change a balance, the cases can share one inventory and run in any
        // order.
        EXPECT_EQ(std::pair(Balance<Coins>(), Balance<Gems>()), std::pair(100, 0));
    }
    EXPECT_TRUE(m_log.Take("No Item Data found for ID : nothing"));
}

TEST_F(PurchaseTest, GrantsThenCallsBackThenAnnouncesTheSpending) {
    std::string story;
    const ItemSystem::ConsumableItemDataChangedEvent tell = [&](const auto& a_class, int a_change, const auto& a_why,
                                                                const auto&) {
        story += Format("{0} {1} {2}; ", a_class, a_change, a_why);
    };
    Items().RegisterConsumableItemDataChangeCallback(ItemClass::Of<Coins>(), tell);
    Items().RegisterConsumableItemDataChangeCallback(ItemClass::Of<Gems>(), tell);

    // Two pouches bring 5 gems each and cost 4 coins each at the discount. The buyer's callback
    // runs between the two announcements, so it comes before listeners hear of the coins.
    Items().PurchaseItem("pouch", [&](Result) { story += "done; "; }, {.quantity = 2, .discounted = true});

    EXPECT_EQ(story, "Shop.Gems 10 Pouch [pouch]; done; Shop.Coins -8 Pouch [pouch]; ");
    EXPECT_EQ(Balance<Coins>(), 92);
}

TEST_F(PurchaseTest, AListenerMayUnregisterItself) {
    int calls = 0;
    // Declared before it is assigned, because the lambda captures the variable itself in order to
    // hand it back for removal.
    ItemSystem::ConsumableItemDataChangedEvent once;
    once = [&](const auto& a_class, int, const auto&, const auto&) {
        ++calls;
        Items().UnregisterConsumableItemDataChangeCallback(*ItemClass::Find(a_class), once);
    };
    Items().RegisterConsumableItemDataChangeCallback(ItemClass::Of<Coins>(), once);
    // Taking 130 from 100 stops at zero and not at -30, so the coin added next leaves a balance of
    // 1. That second change finds no listener, and the count stays at 1.
    Items().ReduceAmountOfItem(ItemClass::Of<Coins>(), 130, true);
    Items().IncreaseAmountOfItem(ItemClass::Of<Coins>(), 1);
    EXPECT_EQ(std::pair(calls, Balance<Coins>()), std::pair(1, 1));
}

TEST_F(PurchaseTest, EachOwnershipBehaviourHoldsAcrossARestart) {
    // A quantity of zero is charged as one kart, which leaves 90.
    EXPECT_EQ(Buy("red", {.quantity = 0}), Result::SUCCESS);
    EXPECT_EQ(Balance<Coins>(), 90);
    for (int i = 0; i < 2; ++i) {
        Buy("cone");
        Buy("tyre", {.quantity = 3});
    }
    Restart();

    EXPECT_EQ(Buy("red"), Result::ITEM_ALREADY_OWNED);
    EXPECT_EQ(Buy("blue"), Result::SUCCESS);
    // Two purchases of a cone make two records, while two purchases of three tyres share one
    // record with a stack of 6.
    EXPECT_EQ(Items().GetAmountNonConsumableOwned(ItemClass::Of<Cone>(), true), 2);
    EXPECT_EQ(Items().GetAmountNonConsumableOwned(ItemClass::Of<Tyre>(), true), 1);
    EXPECT_EQ(Items().GetItemStackQuantity(Record<Tyre>("tyre")), 6);
    EXPECT_EQ(Balance<Coins>(), 70);
}

TEST_F(PurchaseTest, BundlesComeFreeAndCannotContainThemselves) {
    Buy("deluxe");
    EXPECT_TRUE(Items().IsItemOwned("cone"));
    EXPECT_EQ(std::pair(Balance<Coins>(), Balance<Gems>()), std::pair(100, 5));

    // The inner copy of the bundle is cut off with a logged message, but the rest of its contents
    // is still granted: 5 gems become 11.
    Buy("knot");
    EXPECT_TRUE(m_log.Take("contains itself"));
    EXPECT_EQ(Balance<Gems>(), 11);
}

TEST_F(PurchaseTest, SubItemsBelongToAHostThatIsOwned) {
    Buy("red");
    EXPECT_EQ(BuyFor(Record<Kart>("red"), "can"), Result::SUCCESS);
    EXPECT_EQ(BuyFor(Record<Kart>("red"), "flames"), Result::SUCCESS);
    Restart();

    const OwnedItem kart = Record<Kart>("red");
    EXPECT_EQ(Items().GetAmountSubItemConsumableOwnedByHost(ItemClass::Of<Fuel>(), *kart), 20);
    EXPECT_EQ(Items().GetAmountSubItemNonConsumableOwnedByHost(ItemClass::Of<Decal>(), *kart, true), 1);
    EXPECT_EQ(BuyFor(kart, "flames"), Result::ITEM_ALREADY_OWNED);

    // The local handle keeps the removed record readable, yet the item system no longer accepts it
    // as a host. The refused order costs nothing, so the balance stays at 70.
    Items().RemoveItemFromUserInventory(*kart);
    EXPECT_EQ(kart->ItemID(), "red");
    EXPECT_EQ(BuyFor(kart, "can"), Result::INVALID_OWNED_ITEM_RECORD);
    EXPECT_EQ(Balance<Coins>(), 70);
}

}  // namespace
}  // namespace Shop
