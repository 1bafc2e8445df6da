/*
 * Loads the item catalogue from a template resource and answers lookups in it. The constructor
 * reads the configuration and files each entry by ID; items also go into a list in load order and
 * under each class they belong to. An entry must get past File before it reaches those other
 * indexes, which keeps them in step. Lookups return pointers into these tables, or null. Currency
 * lookups first reduce a price, item or class to a class name and then consult the static item
 * data.
 */
#include "items/catalogue/ItemCatalogue.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "items/catalogue/ItemSystemConfigData.h"

namespace KelvoItemSystem {

namespace {

// An entry already in the table is left untouched. The result tells the caller whether to go on
// and index the entry elsewhere.
template <class T>
bool File(ItemCatalogue::Table<T>& a_table, const std::string& a_id, const T& a_entry) {
    const bool isNew = a_table.try_emplace(a_id, a_entry).second;
    if (!isNew) Log::Error("The item catalogue has more than one entry with the ID '{0}'", a_id);
    return isNew;
}

}  // namespace

ItemCatalogue::Currency::Currency(const ItemCostData& a_price) {
    // Any other kind of price leaves the name empty, which FindCurrency reports and answers with
    // null.
    if (a_price.IsItemCurrency()) m_className = a_price.ItemCurrencyType();
}

ItemCatalogue::Currency::Currency(const BaseGameItem& a_item) {
    // The assignment converts the price through the constructor above, so an item with no default
    // price, or one not in an item currency, names no currency.
    if (const ItemCostData* price = a_item.GetDefaultItemCostData()) *this = *price;
}

// Lists, boxes and static data are copied out of the configuration, and items are shared with it.
ItemCatalogue::ItemCatalogue() {
    const auto blob = Assets::Require<Template>(Assets::ResourceAddress(ItemDataBlobFileName));
    const auto* config = blob->Root().GetComponent<ItemSystemConfigData>();
    if (!config) throw DataError(Format("{0} has no ItemSystemConfigData", ItemDataBlobFileName));
    LoadDataFromRuntimeDataAsset(config->m_data);
}

void ItemCatalogue::LoadDataFromRuntimeDataAsset(const ItemSystemConfigDataObject& a_config) {
    a_config.ProcessItemDatas(
        [this](const ItemClass& a_class, const auto& a_item) { AddItemToRuntimeDatastructures(&a_class, a_item); });
    a_config.ProcessItemLists([this](const ItemList& a_list) { File(m_itemListsDictionary, a_list.ID(), a_list); });
    a_config.ProcessLootBoxes([this](const LootBox& a_box) { File(m_lootBoxesDictionary, a_box.ID(), a_box); });
    m_staticItemData = a_config.m_staticItemData;
}

void ItemCatalogue::AddItemToRuntimeDatastructures(const ItemClass* a_class,
                                                   const std::shared_ptr<const BaseGameItem>& a_item) {
    // A repeated ID must stop here, or the second item would show up in the list and the
    // categories while lookup by ID still gave the first.
    if (!File(m_gameItemsDataDictionary, a_item->ID(), a_item)) return;
    m_gameItemsList.push_back(a_item.get());
    // Climbs from the item's class to the one just below BaseGameItem, which gets no category
    // itself. If Ruby extends Gem, Gem extends Goods and Goods extends BaseGameItem, a Ruby is
    // filed under Ruby, Gem and Goods.
    for (const ItemClass* category = a_class; category; category = category->BaseClass()) {
        m_gameItemCategoryDictionary[category].push_back(a_item.get());
        if (category->BaseClass() == &ItemClass::Of<BaseGameItem>()) break;
    }
}

const BaseGameItem* ItemCatalogue::GetBaseItemData(std::string_view a_id) const {
    const auto* item = GetItemData<BaseGameItem>(a_id);
    if (!item) Log::Error("No Item Data found for ID : {0}", a_id);
    return item;
}

const ItemList* ItemCatalogue::GetItemList(std::string_view a_id) const {
    const ItemList* list = Find(m_itemListsDictionary, a_id);
    if (!list) Log::Error("No Item List found for ID '{0}'", a_id);
    return list;
}

// Keeps an unknown list, which gives an empty optional, apart from a known list with no usable
// items, which gives an empty vector.
std::optional<ItemCatalogue::Items> ItemCatalogue::GetListItems(std::string_view a_id) const {
    const ItemList* list = GetItemList(a_id);
    return list ? std::optional(GetItemsFromList(*list)) : std::nullopt;
}

ItemCatalogue::Items ItemCatalogue::GetItemsFromList(const ItemList& a_list) const {
    Items items;
    // Order and repeats are kept, but unknown IDs are logged and left out, so the result can be
    // shorter than the list: three IDs, one of them unknown, give two items.
    for (const std::string& id : a_list.ItemIDs()) {
        if (const BaseGameItem* item = GetBaseItemData(id)) items.push_back(item);
    }
    return items;
}

// Returns the first match in bundle order and doesn't look into nested bundles. The class name
// must be equal, so an item of a derived class doesn't match.
const BaseGameItem* ItemCatalogue::FindBundledItem(const BaseItem& a_item, const ItemClass& a_class) const {
    for (const BundledItemData& bundled : a_item.BundleItemsData()) {
        const BaseGameItem* item = GetBaseItemData(bundled.ItemID());
        if (item && item->ItemType() == a_class.FullName()) return item;
    }
    return nullptr;
}

// a_operation and a_wanted serve only the warning text. Callers must handle null, which stands
// both for no currency and for a currency without data.
const StaticItemData::StaticConsumableItemData* ItemCatalogue::FindCurrency(const Currency& a_currency,
                                                                            std::string_view a_operation,
                                                                            std::string_view a_wanted) const {
    const std::optional<std::string>& name = a_currency.ClassName();
    if (!name) {
        Log::Warning("GetConsumableItemUISprite() called on an item which isn't set to be sold for ITEM_CURRENCY");
        return nullptr;
    }
    const auto* entry = m_staticItemData.ConsumableItemDataLookup(*name);
    if (!entry) {
        Log::Warning("{0}() '{1}' has no {2} assigned to it. Set this up in the Item Inventory.", a_operation, *name,
                     a_wanted);
    }
    return entry;
}

std::optional<std::string> ItemCatalogue::GetConsumableItemDisplayName(const Currency& a_currency) const {
    const auto* entry = FindCurrency(a_currency, "GetConsumableItemDisplayName", "data");
    return entry ? std::optional(entry->DisplayName()) : std::nullopt;
}

Asset<Sprite> ItemCatalogue::GetConsumableItemUISpriteIcon(const Currency& a_currency) const {
    const auto* entry = FindCurrency(a_currency, "GetConsumableItemUISprite", "UI Sprite Icon data");
    return entry ? entry->UISpriteIcon() : nullptr;
}

Asset<Sprite> ItemCatalogue::GetConsumableItemUISpriteLarge(const Currency& a_currency) const {
    const auto* entry = FindCurrency(a_currency, "GetConsumableItemUISprite", "UI Sprite Large data");
    return entry ? entry->UISpriteLarge() : nullptr;
}

}  // namespace KelvoItemSystem
