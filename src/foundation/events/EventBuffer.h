#pragma once

#include <queue>
#include <string>
#include <variant>

#include "engine/scene/Component.h"

/// Collects events now and routes them on the global router later in the frame.
class EventBuffer : public Component {
public:
    static void Describe(Fields<EventBuffer>& a_fields);

    void BufferEvent(std::string a_eventType, Boxed a_parameter = {});
    void BufferEvent(EnumValue a_eventType, Boxed a_parameter = {});

    bool routeOnUpdate = false;
    bool routeOnLateUpdate = true;

private:
    struct RoutedEvent {
        std::variant<std::string, EnumValue> eventType;
        Boxed parameter;
    };

    void OnUpdate() override;
    void OnLateUpdate() override;
    void SendEvents();

    std::queue<RoutedEvent> m_eventQueue;
};
