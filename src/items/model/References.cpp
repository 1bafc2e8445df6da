/*
 * Resolves an item reference through the ItemSystem singleton at each call, so the reference
 * itself caches no pointer.
 */
#include "items/model/References.h"

#include "items/ItemSystem.h"

namespace KelvoItemSystem {

const BaseGameItem* ItemReference::GetBaseItemData() const {
    return ItemSystem::Instance().GetBaseItemData(m_itemID);
}

const BaseGameItem* ItemReference::Find() const {
    return ItemSystem::Instance().GetItemData<BaseGameItem>(m_itemID);
}

}  // namespace KelvoItemSystem
