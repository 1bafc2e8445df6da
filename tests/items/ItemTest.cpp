/*
 * Registers the shop's item classes, writes its catalogue as the item system's JSON asset and
 * implements the purchase helpers. Each helper turns a purchase that reports through a callback
 * into a plain return value, so a test can buy something and check the outcome in one statement.
 */
#include "items/ItemTest.h"

namespace Shop {

REGISTER_ITEM_CLASS(Coins, ConsumableItem);
REGISTER_ITEM_CLASS(Gems, ConsumableItem);
REGISTER_ITEM_CLASS(Kart, NonConsumableItem);
REGISTER_ITEM_CLASS(Cone, NonConsumableItem);
REGISTER_ITEM_CLASS(Tyre, NonConsumableItem);
REGISTER_ITEM_CLASS(Fuel, ConsumableSubItem);
REGISTER_ITEM_CLASS(Decal, NonConsumableSubItem);

namespace {

// TEN stands for a price of 10 coins, or 4 with the discount.
constexpr std::string_view k_ten = R"("m_itemCostDatas": [{"m_currencyType": "ITEM_CURRENCY",
    "m_itemCurrencyType": "Shop.Coins", "m_itemCurrencyCost": 10,
    "m_hasDiscountedProductSetup": true, "m_discountItemCurrencyCost": 4}])";

// The type keys must match the classes registered above. Some entries are there for edge cases:
// "knot" lists itself in its own bundle, "blue" requires "red", and "instant" has no unlock
// duration although its timer may be skipped for coins.
constexpr std::string_view k_catalogue = R"({"ItemSystemConfigData": {"m_data": {
  "m_gameItemData": {
    "Shop.Gems": [
      {"m_id": "pouch", "m_editorName": "Pouch", "m_value": 5, TEN},
      {"m_id": "knot", "m_bundledItemsData": [{"m_itemID": "knot"}, {"m_itemID": "pouch"}]}],
    "Shop.Kart": [
      {"m_id": "red", TEN},
      {"m_id": "blue", "m_predicateItems": ["red"]},
      {"m_id": "deluxe", "m_editorName": "Deluxe", "m_bundledItemsData": [{"m_itemID": "pouch"}, {"m_itemID": "cone"}]}],
    "Shop.Cone": [{"m_id": "cone", TEN}],
    "Shop.Tyre": [{"m_id": "tyre"}],
    "Shop.Fuel": [{"m_id": "can", "m_value": 20, TEN}],
    "Shop.Decal": [{"m_id": "flames", TEN}]},
  "m_itemLists": [{"m_id": "mixed", "m_itemIDs": ["red", "pouch", "blue"]}],
  "m_lootBoxes": [
    {"m_id": "crate", "m_unlockDuration": 3600, "m_canPayToSkipTimer": true, "m_timerSkipConsumableType": "Shop.Coins",
     "m_lootBoxSteps": [{"m_numIterations": 3, "m_lootTables": [{"m_tableEntries": [
       {"m_type": "CONSUMABLE_QUANTITY", "m_consumableType": "Shop.Gems", "m_consumableQuantity": 7}]}]}]},
    {"m_id": "instant", "m_canPayToSkipTimer": true, "m_timerSkipConsumableType": "Shop.Coins",
     "m_lootBoxSteps": [{"m_lootTables": [{"m_tableEntries": [{"m_itemID": "tyre"}]}]}]}],
  "m_staticItemData": {"m_staticConsumableItemDatas": [
    {"m_typeName": "Shop.Coins", "m_displayName": "Coins", "m_startingUserQuantity": 100}]}}}})";

}  // namespace

ItemTest::ItemTest() {
    std::string catalogue(k_catalogue);
    // Searches from the start after each replacement, which ends only because the price text
    // doesn't itself contain TEN in capitals.
    for (auto at = catalogue.find("TEN"); at != std::string::npos; at = catalogue.find("TEN"))
        catalogue.replace(at, 3, k_ten);
    WriteAsset("resources/ItemDataBlob.json", catalogue);
}

PurchaseItemRequestResult ItemTest::Buy(std::string_view a_id, const ItemOrder& a_order) {
    // The callback writes to this local, so it has to run before the purchase call returns. If it
    // hasn't, value() throws and the test fails instead of going on with a made-up result.
    std::optional<Result> result;
    Items().PurchaseItem(a_id, [&](Result a_result) { result = a_result; }, a_order);
    return result.value();
}

PurchaseItemRequestResult ItemTest::BuyFor(const OwnedItem& a_host, std::string_view a_id) {
    std::optional<Result> result;
    Items().PurchaseSubItemForHostItem(Items().GetItemData<BaseSubItem>(a_id), a_host,
                                       [&](Result a_result) { result = a_result; });
    return result.value();
}

OwnedLootBox ItemTest::BuyBox(std::string_view a_id, LootBoxTimer a_timer) {
    // The result code is dropped here: if the callback never runs, the caller gets a default box,
    // with no exception as in Buy.
    OwnedLootBox box;
    Items().PurchaseLootBox(a_id, [&](Result, OwnedLootBox a_box) { box = std::move(a_box); }, a_timer);
    return box;
}

}  // namespace Shop
