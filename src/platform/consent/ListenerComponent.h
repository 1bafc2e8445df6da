#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

/// The base of a component that hears about a value shared by the whole run, for as long as it is enabled.
template <class T>
class ListenerComponent : public Component {
protected:
    /// Raises that event of each listener, in the order they were enabled. A handler may enable or disable listeners:
    /// one that is enabled waits for the next change, one that is disabled is skipped.
    template <class Event, class Value>
    static void NotifyListeners(Event T::* a_event, Value a_value) {
        for (const Handle<T>& listener : std::vector(World::Service<Enabled>().listeners)) {
            if (listener && listener->IsActiveAndEnabled()) ((*listener).*a_event)(a_value);
        }
    }

private:
    struct Enabled {
        std::vector<Handle<T>> listeners;
    };

    void OnEnable() override { World::Service<Enabled>().listeners.emplace_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(World::Service<Enabled>().listeners, static_cast<const T*>(this)); }
};
