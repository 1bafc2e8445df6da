#pragma once

#include <vector>

#include "items/model/BaseGameItem.h"
#include "items/model/References.h"

namespace KelvoItemSystem {

// The abstract classes from which a game derives its own items.

enum class NonConsumableItemOwnershipBehaviour { OnlyOneOfEach, MultipleOfEach, StackableSingleInstances };
enum class NonConsumableSubItemOwnershipBehaviour { OnlyOneOfEach, MultipleOfEach };

class IConsumableItem {
public:
    virtual ~IConsumableItem() = default;
    /// What one unit adds to the balance of its class.
    virtual int Value() const = 0;
    virtual const BaseGameItem& GetBaseGameItem() const = 0;
    /// Whether a balance changed through this item is kept from falling below zero.
    virtual bool ClampMinZero() const { return true; }
};

class INonConsumableItem {
public:
    virtual ~INonConsumableItem() = default;
    virtual const BaseGameItem& GetBaseGameItem() const = 0;
};

class BaseItem : public BaseGameItem {
public:
    static void Describe(Fields<BaseItem>& a_fields) { a_fields.Base<BaseGameItem>().FIELD(m_bundledItemsData); }

    /// What is granted together with this.
    const std::vector<BundledItemData>& BundleItemsData() const { return m_bundledItemsData; }

protected:
    BaseItem() = default;

private:
    std::vector<BundledItemData> m_bundledItemsData;
};

/// Belongs to one owned instance of a non-consumable host item.
class BaseSubItem : public BaseGameItem {
public:
    static void Describe(Fields<BaseSubItem>& a_fields) {
        a_fields.Base<BaseGameItem>().FIELD(m_predicateSubItems).FIELD(m_targetHostItemInstance);
    }

    bool IsSubItem() const override { return true; }
    /// Null: any host will do.
    virtual const ItemClass* HostNonConsumableItemType() const { return nullptr; }
    const std::vector<std::string>& PredicateSubItems() const { return m_predicateSubItems; }
    const ItemReference& TargetHostItemInstance() const { return m_targetHostItemInstance; }

protected:
    BaseSubItem() = default;

private:
    std::vector<std::string> m_predicateSubItems;
    ItemReference m_targetHostItemInstance;
};

/// What consumable items and sub-items have in common.
template <class Base>
class Consumable : public Base, public IConsumableItem {
public:
    static void Describe(Fields<Consumable>& a_fields) { a_fields.template Base<Base>().FIELD(m_value); }

    bool IsConsumable() const override { return true; }
    int Value() const override { return m_value; }
    const BaseGameItem& GetBaseGameItem() const override { return *this; }

protected:
    Consumable() = default;

private:
    int m_value = 1;
};

/// Every item of one class feeds the same balance.
class ConsumableItem : public Consumable<BaseItem> {
protected:
    ConsumableItem() = default;
};

class ConsumableSubItem : public Consumable<BaseSubItem> {
protected:
    ConsumableSubItem() = default;
};

/// Owned as instances.
class NonConsumableItem : public BaseItem, public INonConsumableItem {
public:
    const BaseGameItem& GetBaseGameItem() const override { return *this; }
    virtual NonConsumableItemOwnershipBehaviour OwnershipBehaviour() const = 0;
};

class NonConsumableSubItem : public BaseSubItem, public INonConsumableItem {
public:
    const BaseGameItem& GetBaseGameItem() const override { return *this; }
    virtual NonConsumableSubItemOwnershipBehaviour OwnershipBehaviour() const = 0;
};

}  // namespace KelvoItemSystem

/// Counts the copies that a stacked instance stands for. Saves name it without a namespace.
class StackableInstanceSubItem : public KelvoItemSystem::ConsumableSubItem,
                                 public KelvoItemSystem::IDirectlyInteractableConsumable {};
