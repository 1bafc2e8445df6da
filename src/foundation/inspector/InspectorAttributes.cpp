/*
 * Works out which types a field may name, by testing the registered types with IsA against listed
 * types or annotated ones. The lists are built in the constructors, so types and annotations added
 * later do not appear in them.
 */
#include "foundation/inspector/InspectorAttributes.h"

#include <algorithm>
#include <iterator>

#include "engine/core/data/Fields.h"

namespace {

// A local static is built at first use, so Annotate can run from the initialisers of globals in
// whatever order they come.
std::vector<std::pair<const std::type_info*, std::type_index>>& Annotations() {
    static std::vector<std::pair<const std::type_info*, std::type_index>> s_annotations;
    return s_annotations;
}

}  // namespace

LimitToTypeList::LimitToTypeList(LimitToTypeListOptions a_options, const std::vector<const TypeInfo*>& a_validTypes) {
    if (a_options == LimitToTypeListOptions::SpecifiedOnly) m_typeList = a_validTypes;
    if (a_options != LimitToTypeListOptions::SpecifiedAndDerived) return;
    const std::vector<const TypeInfo*> registered = TypeRegistry::All();
    for (const TypeInfo* listed : a_validTypes) {
        // Where it stands among the rest, or first when data may not name it.
        if (std::ranges::find(registered, listed) == registered.end()) m_typeList.push_back(listed);
        std::ranges::copy_if(registered, std::back_inserter(m_typeList),
                             [listed](const TypeInfo* a_type) { return a_type->IsA(listed->Type()); });
    }
}

// A type is added once for each matching annotation: one that carries it both itself and through a
// base appears twice.
LimitToAttribute::LimitToAttribute(std::type_index a_attribute) {
    for (const TypeInfo* type : TypeRegistry::All()) {
        for (const auto& [carrier, attribute] : Annotations()) {
            if (attribute == a_attribute && type->IsA(*carrier)) m_typeList.push_back(type);
        }
    }
}

// The result only gives ANNOTATE_TYPE a global to initialise, which is what makes the call run.
bool LimitToAttribute::Annotate(const std::type_info& a_type, std::type_index a_attribute) {
    Annotations().emplace_back(&a_type, a_attribute);
    return true;
}
