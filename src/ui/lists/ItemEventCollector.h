/*
 * Lets other code toggle and query a list item through one interface, with a relay that passes
 * calls to a listener found at creation.
 */
#pragma once

#include "engine/scene/Component.h"

class IItemEventListener {
public:
    virtual ~IItemEventListener() = default;
    virtual void ToggleExpanded() = 0;
    virtual void ToggleSelected() = 0;
    virtual int Index() const = 0;
    virtual bool IsSelected() const = 0;
};

/// Stands beside a list item and relays its buttons' requests.
class ItemEventCollector final : public Component, public IItemEventListener {
public:
    void ToggleExpanded() override;
    void ToggleSelected() override;
    // Without an item this gives 0, the same answer as for the first entry.
    int Index() const override { return m_item ? m_item->Index() : 0; }
    bool IsSelected() const override { return m_item && m_item->IsSelected(); }

private:
    void OnCreate() override;

    Handle<IItemEventListener> m_item;
};
