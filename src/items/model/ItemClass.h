#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/data/Fields.h"

namespace KelvoItemSystem {

class BaseGameItem;

/// Marks a consumable class whose balance may be changed without a purchase.
struct IDirectlyInteractableConsumable {};

/// A class of item. Its full name keys the player's balances and holdings, so it is part of the save format.
class ItemClass {
public:
    /// Null for a name that no registered class bears. Names from data and saves resolve in no other way.
    static const ItemClass* Find(std::string_view a_fullName);
    /// Throws std::logic_error for a class that was not registered.
    template <std::derived_from<BaseGameItem> T>
    static const ItemClass& Of() {
        return Of(typeid(T));
    }
    /// In the order of registering.
    static std::span<const std::unique_ptr<ItemClass>> All();

    template <class T, class Base>
    static bool Register() {
        static_assert(std::derived_from<T, Base>);
        return Add(ItemClass(TypeOf<T>(), typeid(Base), std::derived_from<T, IDirectlyInteractableConsumable>));
    }

    const std::string& FullName() const { return m_type->Name(); }
    std::string Name() const;
    std::string Namespace() const;
    /// Null for BaseGameItem.
    const ItemClass* BaseClass() const;
    bool IsAbstract() const { return !m_type->CanCreate(); }
    bool IsDirectlyInteractable() const { return m_isDirectlyInteractable; }
    /// A class is not a subclass of itself.
    bool IsSubclassOf(const ItemClass& a_other) const;

    /// A definition of this class; its m_itemType defaults to the class's name. Throws DataError.
    std::shared_ptr<const BaseGameItem> ReadDefinition(const DataReader& a_reader) const;

private:
    ItemClass(const TypeInfo& a_type, const std::type_info& a_base, bool a_isDirectlyInteractable)
        : m_type(&a_type), m_base(&a_base), m_isDirectlyInteractable(a_isDirectlyInteractable) {}
    static bool Add(const ItemClass& a_class);
    static const ItemClass* Find(const std::type_info& a_type);
    static const ItemClass& Of(const std::type_info& a_type);

    const TypeInfo* m_type;
    const std::type_info* m_base;
    bool m_isDirectlyInteractable;
};

/// Names an item class in an annotation.
struct ItemTypeAttribute {
    const ItemClass* itemType = nullptr;
};

}  // namespace KelvoItemSystem

/// Stands once in the class's .cpp file, at namespace scope.
#define REGISTER_ITEM_CLASS(Type, Base) \
    [[maybe_unused]] static const bool g_registered##Type = KelvoItemSystem::ItemClass::Register<Type, Base>()
