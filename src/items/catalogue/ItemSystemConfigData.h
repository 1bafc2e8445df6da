/*
 * Holds the authored catalogue as one component, so item definitions, item lists, loot boxes, sale
 * groups and per-class static data are described as a single value. Code can read the members
 * directly or pass a visitor, which sees the entries of one vector in stored order.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "items/catalogue/ItemDefinitionData.h"
#include "items/catalogue/StaticItemData.h"
#include "items/loot/LootBox.h"
#include "items/sales/TPS_Group.h"

namespace KelvoItemSystem {

/// The whole authored catalogue.
struct ItemSystemConfigDataObject {
    template <class T>
    using Visitor = std::function<void(const T&)>;

    static void Describe(Fields<ItemSystemConfigDataObject>& a_fields);

    void ProcessItemDatas(
        const std::function<void(const ItemClass&, std::shared_ptr<const BaseGameItem>)>& a_visit) const;
    // The visitor gets a reference to the stored entry, not a copy, so an address kept from it
    // lasts only until the vector changes.
    void ProcessItemLists(const Visitor<ItemList>& a_visit) const { std::ranges::for_each(m_itemLists, a_visit); }
    void ProcessLootBoxes(const Visitor<LootBox>& a_visit) const { std::ranges::for_each(m_lootBoxes, a_visit); }
    void ProcessTPSGroups(const Visitor<TPS_Group>& a_visit) const { std::ranges::for_each(m_tpsGroups, a_visit); }

    ItemDefinitionData m_gameItemData;
    std::vector<ItemList> m_itemLists;
    std::vector<LootBox> m_lootBoxes;
    std::vector<TPS_Group> m_tpsGroups;
    StaticItemData m_staticItemData;
};

}  // namespace KelvoItemSystem

/// Carries the catalogue on its resource.
class ItemSystemConfigData : public Component {
public:
    static void Describe(Fields<ItemSystemConfigData>& a_fields);

    KelvoItemSystem::ItemSystemConfigDataObject m_data;
};
