#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/data/Codec.h"
#include "items/model/BaseGameItem.h"

namespace KelvoItemSystem {

/// The item definitions of a catalogue. In data, one list for each class: {"Shop.Gems": [{"m_id": "handful"}]}.
class ItemDefinitionData {
public:
    using Definitions = std::vector<std::shared_ptr<const BaseGameItem>>;

    const std::vector<const ItemClass*>& ItemTypes() const { return m_itemTypes; }
    Definitions GetItemsData(const ItemClass& a_class) const;
    void SetItemsData(const ItemClass& a_class, Definitions a_definitions);

private:
    std::vector<const ItemClass*> m_itemTypes;
    std::map<const ItemClass*, Definitions> m_definitions;
};

}  // namespace KelvoItemSystem

template <>
struct Codec<KelvoItemSystem::ItemDefinitionData> {
    static void Read(const DataReader& a_reader, KelvoItemSystem::ItemDefinitionData& a_data);
};
