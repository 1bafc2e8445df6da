/*
 * Stores authored data for consumable classes: names, the balance a new player starts with and two
 * sprites. Entries live in a vector in the order they were read or added, and are found by a
 * linear search on the class name. The inventory walks the full list when it sets the starting
 * balances.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "items/model/ItemSpriteData.h"

namespace KelvoItemSystem {

/// What is authored for each consumable class as a whole.
class StaticItemData {
public:
    class StaticConsumableItemData {
    public:
        StaticConsumableItemData() = default;
        explicit StaticConsumableItemData(std::string a_typeName) : m_typeName(std::move(a_typeName)) {}
        static void Describe(Fields<StaticConsumableItemData>& a_fields) {
            a_fields.FIELD(m_typeName).FIELD(m_displayName).FIELD(m_startingUserQuantity);
            a_fields.FIELD(m_uiSpriteIconData).FIELD(m_uiSpriteLargeData);
        }

        const std::string& TypeName() const { return m_typeName; }
        const std::string& DisplayName() const { return m_displayName; }
        int StartingUserQuantity() const { return m_startingUserQuantity; }
        const Asset<Sprite>& UISpriteIcon() const { return m_uiSpriteIconData.Sprite(); }
        const Asset<Sprite>& UISpriteLarge() const { return m_uiSpriteLargeData.Sprite(); }

    private:
        // The key for look-ups; UserItemsData::Init also uses it as the name of the balance entry.
        std::string m_typeName;
        std::string m_displayName;
        int m_startingUserQuantity = 0;
        ItemSpriteData m_uiSpriteIconData;
        ItemSpriteData m_uiSpriteLargeData;
    };

    static void Describe(Fields<StaticItemData>& a_fields) { a_fields.FIELD(m_staticConsumableItemDatas); }

    const std::vector<StaticConsumableItemData>& ConsumableItemDatasList() const { return m_staticConsumableItemDatas; }
    // Returns the first match, or null when the class has no entry. The pointer leads into the
    // vector, so a later AddStaticConsumableItemData can leave it dangling.
    const StaticConsumableItemData* ConsumableItemDataLookup(std::string_view a_className) const {
        const auto found =
            std::ranges::find(m_staticConsumableItemDatas, a_className, &StaticConsumableItemData::TypeName);
        return found != m_staticConsumableItemDatas.end() ? &*found : nullptr;
    }
    void AddStaticConsumableItemData(StaticConsumableItemData a_entry) {
        m_staticConsumableItemDatas.push_back(std::move(a_entry));
    }

private:
    std::vector<StaticConsumableItemData> m_staticConsumableItemDatas;
};

}  // namespace KelvoItemSystem
