/*
 * Small value types that hold the identifier of a catalogue entry instead of a pointer, so that
 * they can be stored in authored data and saves. ItemReference can also look its item up; the
 * others only carry the identifier, and ItemReferenceData adds the terms of an offer.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/core/data/Fields.h"
#include "items/model/BaseGameItem.h"

namespace KelvoItemSystem {

// The values with which authored data points into the catalogue.

class ItemReference {
public:
    static void Describe(Fields<ItemReference>& a_fields) { a_fields.FIELD(m_itemID); }

    const std::string& ItemID() const { return m_itemID; }
    void SetItemID(std::string a_itemID) { m_itemID = std::move(a_itemID); }
    const BaseGameItem* GetBaseItemData() const;
    /// Null, silently, when there is no such item or it is no T.
    template <class T>
    const T* GetItemData() const {
        // Casting null gives null, so a missing item and one of another type end alike. T may also
        // be an interface that the item implements, such as IConsumableItem.
        return dynamic_cast<const T*>(Find());
    }

private:
    // Defined in the .cpp file so that the template above works without this header including
    // ItemSystem.h.
    const BaseGameItem* Find() const;

    std::string m_itemID;
};

class ItemListReference {
public:
    static void Describe(Fields<ItemListReference>& a_fields) { a_fields.FIELD(m_listID); }
    const std::string& ListID() const { return m_listID; }

private:
    std::string m_listID;
};

class LootBoxReference {
public:
    static void Describe(Fields<LootBoxReference>& a_fields) { a_fields.FIELD(m_lootBoxID); }
    const std::string& LootBoxID() const { return m_lootBoxID; }

private:
    std::string m_lootBoxID;
};

class TPS_GroupReference {
public:
    static void Describe(Fields<TPS_GroupReference>& a_fields) { a_fields.FIELD(m_groupID); }
    const std::string& GroupID() const { return m_groupID; }

private:
    std::string m_groupID;
};

class BundledItemData {
public:
    BundledItemData() = default;
    explicit BundledItemData(std::string a_itemID) : m_itemID(std::move(a_itemID)) {}
    static void Describe(Fields<BundledItemData>& a_fields) { a_fields.FIELD(m_itemID); }
    const std::string& ItemID() const { return m_itemID; }

private:
    std::string m_itemID;
};

/// An item on offer.
class ItemReferenceData {
public:
    ItemReferenceData() = default;
    // Copies the identifier and keeps no pointer to the item. The quantity stays at 1.
    explicit ItemReferenceData(const BaseGameItem& a_item, bool a_isDiscounted = false)
        : m_itemID(a_item.ID()), m_isDiscounted(a_isDiscounted) {}
    static void Describe(Fields<ItemReferenceData>& a_fields) {
        a_fields.FIELD(m_itemID).FIELD(m_isDiscounted).FIELD(m_quantity);
    }

    const std::string& ItemID() const { return m_itemID; }
    bool IsDiscounted() const { return m_isDiscounted; }
    int Quantity() const { return m_quantity; }
    // Compares identifier, discount and quantity. UserTPSGroupData::ReplaceItem finds its slot by
    // this, so the same item with and without a discount are two different offers.
    bool operator==(const ItemReferenceData&) const = default;

private:
    std::string m_itemID;
    bool m_isDiscounted = false;
    int m_quantity = 1;
};

}  // namespace KelvoItemSystem
