/*
 * Stores item definitions by class and reads them from data, where each key names a registered
 * class and its list holds that class's definitions.
 */
#include "items/catalogue/ItemDefinitionData.h"

namespace KelvoItemSystem {

// Returns a copy, so callers may move pointers out of it; a class never set gives an empty list.
ItemDefinitionData::Definitions ItemDefinitionData::GetItemsData(const ItemClass& a_class) const {
    const auto found = m_definitions.find(&a_class);
    return found != m_definitions.end() ? found->second : Definitions{};
}

void ItemDefinitionData::SetItemsData(const ItemClass& a_class, Definitions a_definitions) {
    // Only a new class is added to the type list. Setting one again replaces its definitions and
    // keeps its place.
    if (m_definitions.insert_or_assign(&a_class, std::move(a_definitions)).second) m_itemTypes.push_back(&a_class);
}

}  // namespace KelvoItemSystem

void Codec<KelvoItemSystem::ItemDefinitionData>::Read(const DataReader& a_reader,
                                                      KelvoItemSystem::ItemDefinitionData& a_data) {
    for (const DataReader& list : a_reader.Members()) {
        const auto* itemClass = KelvoItemSystem::ItemClass::Find(list.Key());
        if (!itemClass) list.Fail("not a registered item class");
        KelvoItemSystem::ItemDefinitionData::Definitions definitions;
        for (const DataReader& item : list.Items()) definitions.push_back(itemClass->ReadDefinition(item));
        a_data.SetItemsData(*itemClass, std::move(definitions));
    }
}
