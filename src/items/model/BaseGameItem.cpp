/*
 * Registers the base class of catalogue items and answers questions about their names and prices.
 * Price lookups return pointers into the item's own list, or null.
 */
#include "items/model/BaseGameItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/utilities/StringExtensions.h"

namespace KelvoItemSystem {

REGISTER_ITEM_CLASS(BaseGameItem, BaseConfigData);

void BaseGameItem::Describe(Fields<BaseGameItem>& a_fields) {
    a_fields.Base<BaseConfigData>().FIELD(m_itemType).FIELD(m_name).FIELD(m_itemCostDatas);
    a_fields.FIELD(m_uiSpriteData).FIELD(m_predicateItems);
}

std::string BaseGameItem::EditorNameClean() const {
    const std::string prefix = EditorPopupCategoryPrefix();
    // For type "Hat" the prefix is "Hat/", so "Hat/Red" becomes "Red". Classes without a prefix,
    // such as LootBox, keep the full name.
    return prefix.empty() ? EditorName() : StringExtensions::ReplaceAll(EditorName(), prefix, "");
}

const ItemCostData* BaseGameItem::GetItemCostData(int a_index) const {
    if (a_index >= 0 && a_index < NumCostDatas()) return &m_itemCostDatas[a_index];
    Log::Warning("GetItemCostData() Index provided is out of range.");
    return nullptr;
}

const ItemCostData* BaseGameItem::GetSoftCurrencyItemCostData(std::optional<std::string_view> a_className) const {
    const auto found = std::ranges::find_if(m_itemCostDatas, [&](const ItemCostData& a_price) {
        // List order decides between several matches. Without a class name the first currency
        // price wins, and finding none isn't logged.
        return a_price.IsItemCurrency() && (!a_className || a_price.ItemCurrencyType() == *a_className);
    });
    return found != m_itemCostDatas.end() ? &*found : nullptr;
}

}  // namespace KelvoItemSystem
