/*
 * Holds the tables of all that can be bought, and the typed lookups over them. The ID table owns
 * the items through shared pointers, while the list and the categories hold plain pointers to the
 * same objects. The shared helper Find returns the address of a stored value, or null, and most
 * lookups are built on it. Template lookups add a cast, so they give null for an entry of the
 * wrong type as well as for a missing one. Filling the tables comes before any lookup, and the
 * constructor does it.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "items/catalogue/ProjectConfigData.h"
#include "items/catalogue/StaticItemData.h"
#include "items/loot/LootBox.h"
#include "items/model/Items.h"
#include "items/sales/TPS_Group.h"

namespace KelvoItemSystem {

// Declared only, as a reference is all this header needs; the source file includes the full type.
struct ItemSystemConfigDataObject;

/// The half of ItemSystem that knows what there is to buy. Its pointers last as long as it does.
class ItemCatalogue {
public:
    // The transparent comparison lets a string_view be looked up without building a string. A map
    // also keeps its entries in place when others are added, so pointers to them stay valid.
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;
    using Items = std::vector<const BaseGameItem*>;
    using ItemDataLoadType = KelvoItemSystem::ItemDataLoadType;

    /// Names a currency: directly, as a class, or as what a price or an item's first price is paid in.
    class Currency {
    public:
        // These constructors are deliberately usable as implicit conversions: a name, class, price
        // or item can be passed wherever a Currency is expected.
        Currency(std::string a_className) : m_className(std::move(a_className)) {}
        // Needed for string literals: going through std::string would take two user-defined
        // conversions, and an implicit call allows just one.
        Currency(const char* a_className) : m_className(a_className) {}
        Currency(const ItemClass& a_class) : m_className(a_class.FullName()) {}
        Currency(const ItemCostData& a_price);
        Currency(const BaseGameItem& a_item);
        const std::optional<std::string>& ClassName() const { return m_className; }

    private:
        // Empty when the price or item isn't paid for in an item currency.
        std::optional<std::string> m_className;
    };

    static constexpr std::string_view ItemDataBlobFileName = "ItemDataBlob";
    // Where authors keep their files.
    static constexpr std::string_view ITEM_DATA_PATH = "Assets/DataFiles/GameItems";
    static constexpr std::string_view ITEM_LISTS_DATA_PATH = "Assets/DataFiles/ItemLists";
    static constexpr std::string_view LOOT_BOX_DATA_PATH = "Assets/DataFiles/LootBoxes";
    static constexpr std::string_view TPS_GROUPS_DATA_PATH = "Assets/DataFiles/TPSGroups";
    static constexpr std::string_view StaticItemDataPath = "Assets/DataFiles/GameItems/~StaticItemData.txt";

    /// Reads the resource; throws DataError when it is missing or bad.
    ItemCatalogue();
    static ItemDataLoadType GetCurrentDataLoadType() { return ItemDataLoadType::BuiltDataBlob; }

    /// Files all but the sale groups. A repeated identifier is logged, and the first entry stands.
    void LoadDataFromRuntimeDataAsset(const ItemSystemConfigDataObject& a_config);
    // Indexes one item by ID, in the list, and under a_class and its bases. With a null class it
    // is found by ID and in the list, but in no category.
    void AddItemToRuntimeDatastructures(const ItemClass* a_class, const std::shared_ptr<const BaseGameItem>& a_item);

    // Unlike GetItemData, logs an error when the ID is unknown.
    const BaseGameItem* GetBaseItemData(std::string_view a_id) const;
    const BaseGameItem* GetBaseItemData(const ItemReference& a_item) const { return GetBaseItemData(a_item.ItemID()); }
    /// Null, silently, when there is no such item or it is no T.
    template <class T>
    const T* GetItemData(std::string_view a_id) const {
        const auto* item = Find(m_gameItemsDataDictionary, a_id);
        // Find gives the address of the shared pointer in the table, hence the get() before the
        // cast.
        return item ? dynamic_cast<const T*>(item->get()) : nullptr;
    }
    template <class T>
    const T* GetItemData(const ItemReference& a_item) const {
        return GetItemData<T>(a_item.ItemID());
    }
    /// The items of a class and of the classes below it; null when there are none.
    const Items* GetItems(const ItemClass& a_class) const { return Find(m_gameItemCategoryDictionary, &a_class); }
    const ItemList* GetItemList(std::string_view a_id) const;
    std::optional<Items> GetListItems(std::string_view a_id) const;
    Items GetItemsFromList(const ItemList& a_list) const;
    // Gives an empty vector both for an unknown list and for a list with no items of type T.
    template <class T>
    std::vector<const T*> GetItemsFromList(std::string_view a_listID) const;
    const LootBox* GetLootBox(std::string_view a_id) const { return Find(m_lootBoxesDictionary, a_id); }
    // Matches the exact class T: an item of a class derived from T is passed over, though the cast
    // would accept it.
    template <class T>
    const T* GetBundledItemOfType(const BaseItem& a_item) const {
        return dynamic_cast<const T*>(FindBundledItem(a_item, ItemClass::Of<T>()));
    }

    std::optional<std::string> GetConsumableItemDisplayName(const Currency& a_currency) const;
    Asset<Sprite> GetConsumableItemUISpriteIcon(const Currency& a_currency) const;
    Asset<Sprite> GetConsumableItemUISpriteLarge(const Currency& a_currency) const;

    const Items& GameItemsDataList() const { return m_gameItemsList; }
    const auto& GameItemsDataDictionary() const { return m_gameItemsDataDictionary; }
    const auto& GameItemCategoryDictionary() const { return m_gameItemCategoryDictionary; }
    const Table<ItemList>& ItemListsDictionary() const { return m_itemListsDictionary; }
    const Table<LootBox>& LootBoxesDictionary() const { return m_lootBoxesDictionary; }
    const Table<TPS_Group>& TMPGroupsDictionary() const { return m_tpsGroupsDictionary; }
    const StaticItemData& GetStaticItemData() const { return m_staticItemData; }

protected:
    // Works for string tables and for the class map alike. The result points into the map, so it
    // mustn't outlive the map or be used after its entry is erased.
    template <class Map, class Key>
    static const typename Map::mapped_type* Find(const Map& a_map, const Key& a_key) {
        const auto found = a_map.find(a_key);
        return found != a_map.end() ? &found->second : nullptr;
    }

private:
    const BaseGameItem* FindBundledItem(const BaseItem& a_item, const ItemClass& a_class) const;
    const StaticItemData::StaticConsumableItemData* FindCurrency(const Currency& a_currency,
                                                                 std::string_view a_operation,
                                                                 std::string_view a_wanted) const;

    // In load order, without repeated IDs. The pointers are kept alive by the dictionary below.
    Items m_gameItemsList;
    Table<std::shared_ptr<const BaseGameItem>> m_gameItemsDataDictionary;
    // Keyed by the address of the class, so the order of iteration has no meaning and may differ
    // between runs.
    std::map<const ItemClass*, Items> m_gameItemCategoryDictionary;
    Table<ItemList> m_itemListsDictionary;
    Table<LootBox> m_lootBoxesDictionary;
    Table<TPS_Group> m_tpsGroupsDictionary;
    StaticItemData m_staticItemData;
};

template <class T>
std::vector<const T*> ItemCatalogue::GetItemsFromList(std::string_view a_listID) const {
    std::vector<const T*> items;
    const ItemList* list = GetItemList(a_listID);
    if (!list) return items;
    // Uses the silent GetItemData, so that one warning covers both a missing item and one of
    // another type. Of three IDs where one isn't a T, the other two are returned in order.
    for (const std::string& id : list->ItemIDs()) {
        if (const T* item = GetItemData<T>(id)) {
            items.push_back(item);
        } else {
            Log::Warning("GetItemsFromList() Item #{0} couldn't be retrieved as a '{1}' and will be ignored.", id,
                         ItemClass::Of<T>().FullName());
        }
    }
    return items;
}

}  // namespace KelvoItemSystem
