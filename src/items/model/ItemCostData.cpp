/*
 * Builds prices paid in a consumable class and hands the questions that need the catalogue or the
 * player's state to the ItemSystem singleton. The price itself holds only a class name and
 * numbers.
 */
#include "items/model/ItemCostData.h"

#include "items/ItemSystem.h"

namespace KelvoItemSystem {

void ItemCostData::Describe(Fields<ItemCostData>& a_fields) {
    a_fields.FIELD(m_currencyType).FIELD(m_itemCurrencyType).FIELD(m_itemCurrencyCost);
    a_fields.FIELD(m_hasDiscountedProductSetup).FIELD(m_discountItemCurrencyCost);
}

ItemCostData ItemCostData::GetConsumableCostData(std::string a_className, int a_cost, bool a_hasDiscount,
                                                 int a_discountedCost) {
    ItemCostData price;
    price.m_currencyType = CurrencyType::ITEM_CURRENCY;
    price.m_itemCurrencyType = std::move(a_className);
    price.m_itemCurrencyCost = a_cost;
    price.m_hasDiscountedProductSetup = a_hasDiscount;
    // Stored even when a_hasDiscount is false; GetConsumableItemCost() then ignores it and gives
    // the full cost.
    price.m_discountItemCurrencyCost = a_discountedCost;
    return price;
}

Asset<Sprite> ItemCostData::GetConsumableItemStaticSprite() const {
    return ItemSystem::Instance().GetConsumableItemUISpriteIcon(m_itemCurrencyType);
}

bool ItemCostData::CanUserAfford() const {
    return ItemSystem::Instance().CanAffordCostData(*this);
}

}  // namespace KelvoItemSystem
