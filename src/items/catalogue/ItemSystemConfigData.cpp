/*
 * Declares which fields of the configuration are read from data, and walks its item definitions
 * class by class for the catalogue to file.
 */
#include "items/catalogue/ItemSystemConfigData.h"

#include <utility>

namespace KelvoItemSystem {

void ItemSystemConfigDataObject::Describe(Fields<ItemSystemConfigDataObject>& a_fields) {
    a_fields.FIELD(m_gameItemData).FIELD(m_itemLists).FIELD(m_lootBoxes).FIELD(m_tpsGroups).FIELD(m_staticItemData);
}

void ItemSystemConfigDataObject::ProcessItemDatas(
    const std::function<void(const ItemClass&, std::shared_ptr<const BaseGameItem>)>& a_visit) const {
    for (const ItemClass* itemClass : m_gameItemData.ItemTypes()) {
        // GetItemsData returns a copy, so moving each pointer out leaves the stored definitions
        // intact.
        for (auto& definition : m_gameItemData.GetItemsData(*itemClass)) a_visit(*itemClass, std::move(definition));
    }
}

}  // namespace KelvoItemSystem

REGISTER_TYPE(ItemSystemConfigData);

void ItemSystemConfigData::Describe(Fields<ItemSystemConfigData>& a_fields) {
    a_fields.Base<Component>().FIELD(m_data);
}
