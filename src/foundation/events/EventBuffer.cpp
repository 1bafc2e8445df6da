/*
 * Queues events and sends them, oldest first, through the global EventRouter in each update phase
 * whose flag is set; with both flags off they stay queued.
 */
#include "foundation/events/EventBuffer.h"

#include <utility>

#include "foundation/events/EventRouter.h"

REGISTER_TYPE(EventBuffer);

void EventBuffer::Describe(Fields<EventBuffer>& a_fields) {
    a_fields.Base<Component>().FIELD(routeOnUpdate).FIELD(routeOnLateUpdate);
}

void EventBuffer::BufferEvent(std::string a_eventType, Boxed a_parameter) {
    m_eventQueue.push({std::move(a_eventType), std::move(a_parameter)});
}

void EventBuffer::BufferEvent(EnumValue a_eventType, Boxed a_parameter) {
    m_eventQueue.push({a_eventType, std::move(a_parameter)});
}

void EventBuffer::OnUpdate() {
    if (routeOnUpdate) SendEvents();
}

void EventBuffer::OnLateUpdate() {
    if (routeOnLateUpdate) SendEvents();
}

void EventBuffer::SendEvents() {
    while (!m_eventQueue.empty()) {
        // Taken out before routing, because handlers may buffer more events; those go out in this
        // same loop, after the ones already waiting.
        const RoutedEvent event = std::move(m_eventQueue.front());
        m_eventQueue.pop();
        std::visit([&event](const auto& a_type) { EventRouter::Global().RouteEvent(a_type, event.parameter); },
                   event.eventType);
    }
}
