/*
 * Gives catalogue entries their identifier and editor name, which have no setters and are filled
 * in through Describe(). Derived classes add their own fields after calling Base<>().
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/data/Fields.h"

namespace KelvoItemSystem {

/// An entry of the catalogue.
class BaseConfigData {
public:
    // Virtual because ItemClass::ReadDefinition() owns derived definitions through a base pointer.
    virtual ~BaseConfigData() = default;
    static void Describe(Fields<BaseConfigData>& a_fields) { a_fields.FIELD(m_id).FIELD(m_editorName); }

    const std::string& ID() const { return m_id; }
    const std::string& EditorName() const { return m_editorName; }

protected:
    BaseConfigData() = default;

private:
    std::string m_id;
    std::string m_editorName;
};

/// A named list of catalogue items.
class ItemList : public BaseConfigData {
public:
    static void Describe(Fields<ItemList>& a_fields) { a_fields.Base<BaseConfigData>().FIELD(m_itemIDs); }

    const std::vector<std::string>& ItemIDs() const { return m_itemIDs; }

private:
    // Repeated IDs are kept, and they raise an item's chance in a loot roll.
    std::vector<std::string> m_itemIDs;
};

}  // namespace KelvoItemSystem
