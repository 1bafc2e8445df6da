/*
 * Keeps a registry of item classes, so that definitions can be created from a class name and read
 * from data. Classes are added first and then found by name or by type. Find() gives null for an
 * unknown class, whereas Of() throws.
 */
#include "items/model/ItemClass.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/TypeName.h"
#include "items/model/BaseGameItem.h"

namespace KelvoItemSystem {

namespace {

std::vector<std::unique_ptr<ItemClass>>& Registry() {
    // Created on first use, so classes can register during static initialisation in whatever order
    // their files run.
    static std::vector<std::unique_ptr<ItemClass>> s_classes;
    return s_classes;
}

template <class Predicate>
const ItemClass* FindIf(Predicate a_predicate) {
    const auto found = std::ranges::find_if(Registry(), a_predicate);
    return found != Registry().end() ? found->get() : nullptr;
}

}  // namespace

bool ItemClass::Add(const ItemClass& a_class) {
    // Each class has its own allocation, so pointers from Find() survive growth of the vector. A
    // span from All() may not.
    Registry().push_back(std::make_unique<ItemClass>(a_class));
    return true;
}

std::span<const std::unique_ptr<ItemClass>> ItemClass::All() {
    return Registry();
}

const ItemClass* ItemClass::Find(std::string_view a_fullName) {
    return FindIf([&](const auto& a_class) { return a_class->FullName() == a_fullName; });
}

const ItemClass* ItemClass::Find(const std::type_info& a_type) {
    return FindIf([&](const auto& a_class) { return a_class->m_type->Type() == a_type; });
}

const ItemClass& ItemClass::Of(const std::type_info& a_type) {
    if (const ItemClass* found = Find(a_type)) return *found;
    throw std::logic_error(TypeName(a_type) + " lacks its REGISTER_ITEM_CLASS");
}

std::string ItemClass::Name() const {
    // Without a dot, rfind() gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return FullName().substr(FullName().rfind('.') + 1);
}

std::string ItemClass::Namespace() const {
    const std::size_t dot = FullName().rfind('.');
    return dot == std::string::npos ? std::string() : FullName().substr(0, dot);
}

const ItemClass* ItemClass::BaseClass() const {
    return Find(*m_base);
}

bool ItemClass::IsSubclassOf(const ItemClass& a_other) const {
    const ItemClass* base = BaseClass();
    // A class isn't its own subclass. The climb stops at a base that isn't registered.
    return base && (base == &a_other || base->IsSubclassOf(a_other));
}

std::shared_ptr<const BaseGameItem> ItemClass::ReadDefinition(const DataReader& a_reader) const {
    std::unique_ptr<BaseGameItem> definition = m_type->Create<BaseGameItem>();
    if (!definition) a_reader.Fail(FullName() + " is abstract");
    // Set before the read, because m_itemType is a described field that the data may supply.
    definition->m_itemType = FullName();
    // The cast to void* yields the start of the complete derived object, which an untyped reader
    // needs.
    m_type->Read(a_reader, dynamic_cast<void*>(definition.get()));
    return definition;
}

}  // namespace KelvoItemSystem
