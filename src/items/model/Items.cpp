/*
 * Registers the built-in item classes, each with its direct base, during static initialisation, so
 * that ItemClass can find them by name.
 */
#include "items/model/Items.h"

namespace KelvoItemSystem {

REGISTER_ITEM_CLASS(BaseItem, BaseGameItem);
REGISTER_ITEM_CLASS(ConsumableItem, BaseItem);
REGISTER_ITEM_CLASS(NonConsumableItem, BaseItem);
REGISTER_ITEM_CLASS(BaseSubItem, BaseGameItem);
REGISTER_ITEM_CLASS(ConsumableSubItem, BaseSubItem);
REGISTER_ITEM_CLASS(NonConsumableSubItem, BaseSubItem);
REGISTER_ITEM_CLASS(StackableInstanceSubItem, ConsumableSubItem);

}  // namespace KelvoItemSystem
