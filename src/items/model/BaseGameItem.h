#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/model/BaseConfigData.h"
#include "items/model/ItemCostData.h"
#include "items/model/ItemSpriteData.h"

namespace KelvoItemSystem {

/// The definition of anything that can be bought. Its class, not its identifier, decides how it is held.
class BaseGameItem : public BaseConfigData {
public:
    static void Describe(Fields<BaseGameItem>& a_fields);

    virtual std::string EditorPopupCategoryPrefix() const { return m_itemType + "/"; }
    virtual std::string EditorItemTypeName() const { return m_itemType; }
    virtual bool IsConsumable() const { return false; }
    virtual bool IsSubItem() const { return false; }
    virtual void Init() {}
    void InitBaseItem() { Init(); }

    std::string Name() const { return m_name.empty() ? "..." : m_name; }
    std::string EditorNameClean() const;
    const std::string& ItemType() const { return m_itemType; }
    const Asset<Sprite>& UISprite() const { return m_uiSpriteData.Sprite(); }
    /// What must be owned before this can be bought.
    const std::vector<std::string>& PredicateItems() const { return m_predicateItems; }

    int NumCostDatas() const { return static_cast<int>(m_itemCostDatas.size()); }
    const ItemCostData* GetItemCostData(int a_index) const;
    const ItemCostData* GetDefaultItemCostData() const { return GetItemCostData(0); }
    /// The first price that is paid in that currency, or in any.
    const ItemCostData* GetSoftCurrencyItemCostData(std::optional<std::string_view> a_className = std::nullopt) const;

private:
    friend class ItemClass;

    std::string m_itemType;
    std::string m_name;
    std::vector<ItemCostData> m_itemCostDatas{ItemCostData::Free()};
    ItemSpriteData m_uiSpriteData;
    std::vector<std::string> m_predicateItems;
};

}  // namespace KelvoItemSystem
