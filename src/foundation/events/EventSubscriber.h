#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/events/RouterSubscription.h"

/// A component that listens to the global router from its creation to its destruction. A class that overrides either
/// hook calls this one's too.
class EventSubscriber : public Component {
protected:
    void OnCreate() override { Subscribe(); }
    void OnDestroy() override { Unsubscribe(); }

    /// Where a derived class calls SubscribeTo.
    virtual void Subscribe() {}
    virtual void SubscribeTo(EnumValue a_enumType, EventHandler a_callback) {
        m_eventSubscriptions.emplace_back(EventRouter::Global(), std::move(a_callback), std::vector{a_enumType});
    }
    void Unsubscribe() { m_eventSubscriptions.clear(); }

    std::vector<RouterSubscription> m_eventSubscriptions;
};
