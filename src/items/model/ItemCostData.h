/*
 * Describes a price as plain data: whether it is free, which consumable class pays, and a full and
 * a discounted cost. The class is held by name, so a price can be read from data without resolving
 * the class first.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/core/data/Fields.h"
#include "engine/scene/Assets.h"
#include "items/model/ItemClass.h"

class Sprite;

namespace KelvoItemSystem {

NAMED_ENUM(CurrencyType, FREE, ITEM_CURRENCY);

/// The price of one unit of something.
class ItemCostData {
public:
    static void Describe(Fields<ItemCostData>& a_fields);

    // A default price is FREE but still carries a cost of 1, so check the currency type before
    // using the number.
    static ItemCostData Free() { return {}; }
    static ItemCostData GetConsumableCostData(std::string a_className, int a_cost, bool a_hasDiscount = false,
                                              int a_discountedCost = 1);
    template <class T>
    static ItemCostData GetConsumableCostData(int a_cost, bool a_hasDiscount = false, int a_discountedCost = 1) {
        // Throws for a class that is not registered, whereas the overload above takes any name
        // unchecked.
        return GetConsumableCostData(ItemClass::Of<T>().FullName(), a_cost, a_hasDiscount, a_discountedCost);
    }

    // The enum needs its namespace here because this method hides its name inside the class.
    KelvoItemSystem::CurrencyType CurrencyType() const { return m_currencyType; }
    bool IsItemCurrency() const { return m_currencyType == CurrencyType::ITEM_CURRENCY; }
    /// The full name of the consumable class that pays.
    const std::string& ItemCurrencyType() const { return m_itemCurrencyType; }
    int ItemCurrencyCost() const { return m_itemCurrencyCost; }
    bool HasDiscountedProductSetup() const { return m_hasDiscountedProductSetup; }
    int DiscountSoftCurrencyCost() const { return GetConsumableItemCost(true); }
    // With costs of 100 and 60, a discounted request gives 60 if the discount is set up, and 100
    // if not.
    int GetConsumableItemCost(bool a_discounted) const {
        return a_discounted && m_hasDiscountedProductSetup ? m_discountItemCurrencyCost : m_itemCurrencyCost;
    }

    /// These two start the item system if need be.
    Asset<Sprite> GetConsumableItemStaticSprite() const;
    bool CanUserAfford() const;

private:
    KelvoItemSystem::CurrencyType m_currencyType = KelvoItemSystem::CurrencyType::FREE;
    std::string m_itemCurrencyType;
    int m_itemCurrencyCost = 1;
    bool m_hasDiscountedProductSetup = false;
    int m_discountItemCurrencyCost = 1;
};

}  // namespace KelvoItemSystem
