/*
 * Keeps a table from type name to the function that returns its TypeInfo; look-ups call that
 * function, so adding a type does not build its field list.
 */
#include "engine/core/data/Fields.h"

#include <map>

#include "engine/core/TypeName.h"

namespace {

/// Field lists are built on first use, not during static initialisation.
auto& Describers() {
    // Local to the function, so it exists whichever .cpp file registers first.
    static std::map<std::string, const TypeInfo& (*)(), std::less<>> s_describers;
    return s_describers;
}

}  // namespace

bool TypeRegistry::Add(const std::type_info& a_type, const TypeInfo& (*a_describe)()) {
    if (!Describers().emplace(TypeName(a_type), a_describe).second) {
        throw std::logic_error("two registered types are named " + TypeName(a_type));
    }
    // The result lets REGISTER_TYPE run this as a variable's initialiser.
    return true;
}

const TypeInfo* TypeRegistry::Find(std::string_view a_name) {
    const auto entry = Describers().find(a_name);
    return entry != Describers().end() ? &entry->second() : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& entry : Describers()) types.push_back(&entry.second());
    return types;
}
