/*
 * A wait registers React on a router, polls once a frame until React has stored an event, then
 * drops the registration.
 */
#include "foundation/events/EventWaiter.h"

#include <utility>

Routine EventWaiter::WaitForType(EventRouter& a_router, const EnumInfo& a_type) {
    co_await WaitOn(Subscribe(a_router, {this, &EventWaiter::React}, a_type));
}

Routine EventWaiter::WaitForValues(std::vector<EnumValue> a_values) {
    return WaitForValues(EventRouter::Global(), std::move(a_values));
}

Routine EventWaiter::WaitForValues(EventRouter& a_router, std::vector<EnumValue> a_values) {
    co_await WaitOn(Subscribe(a_router, {this, &EventWaiter::React}, std::move(a_values)));
}

Routine EventWaiter::WaitOn(RouterSubscription a_subscription) {
    // An event left from an earlier wait would end the loop below at once.
    m_result.reset();
    // The assignment also disposes a registration that an unfinished wait left behind.
    m_subscription = std::move(a_subscription);
    while (!m_result) co_await NextFrame();
    m_subscription.Dispose();
}

void EventWaiter::React(EnumValue a_value, const Boxed& a_parameter) {
    m_result = a_value;
    m_parameter = a_parameter;
}
