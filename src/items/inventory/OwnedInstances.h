#pragma once

#include <memory>
#include <string>
#include <utility>

#include "items/Helper.h"
#include "items/inventory/RecordList.h"
#include "items/model/BaseGameItem.h"

namespace KelvoItemSystem {

/// An identifier that no instance in the look-up has. Opening a loot box reseeds the generator, so repeats do occur.
template <class Instance>
std::string NewRecordID(const InstanceLookup<Instance>& a_inUse) {
    std::string id = Helper::GenerateRandomHashString();
    while (a_inUse.Find(id)) id = Helper::GenerateRandomHashString();
    return id;
}

/// The owned instances of one class of item or sub-item.
template <class Instance>
class OwnedInstances {
public:
    OwnedInstances() = default;
    explicit OwnedInstances(std::string a_className) : m_itemType(std::move(a_className)) {}
    static void Describe(Fields<OwnedInstances>& a_fields) {
        a_fields.FIELD(m_itemType).FIELD(m_ownedItemInstances).AfterRead(&OwnedInstances::Init);
    }

    void Init() {
        for (const auto& instance : m_ownedItemInstances) Label(*instance);
        m_lookup.Rebuild(m_ownedItemInstances);
    }

    std::shared_ptr<Instance> AddNewItemInstance(const BaseGameItem& a_item) {
        auto instance = std::make_shared<Instance>(NewRecordID(m_lookup), a_item.ID());
        Label(*instance);
        m_ownedItemInstances.push_back(instance);
        m_lookup.Add(instance);
        return instance;
    }

    const std::string& ItemTypeName() const { return m_itemType; }
    bool DoesUserOwnAnInstanceOfItem(const BaseGameItem& a_item) const { return bool(m_lookup.FirstOf(a_item.ID())); }
    int TotalItemInstancesOwned() const { return static_cast<int>(m_ownedItemInstances.size()); }
    /// An item whose last instance was removed counts until the next Init.
    int TotalUniqueItemSetupsOwned() const { return m_lookup.DefinitionCount(); }
    int Count(bool a_includeDuplicates) const {
        return a_includeDuplicates ? TotalItemInstancesOwned() : TotalUniqueItemSetupsOwned();
    }

protected:
    std::string m_itemType;
    RecordList<Instance> m_ownedItemInstances;
    InstanceLookup<Instance> m_lookup;

private:
    /// An item is found again through its class; a sub-item has no need to know its own.
    void Label([[maybe_unused]] Instance& a_instance) const {
        if constexpr (requires { a_instance.Init(m_itemType); }) a_instance.Init(m_itemType);
    }
};

}  // namespace KelvoItemSystem
