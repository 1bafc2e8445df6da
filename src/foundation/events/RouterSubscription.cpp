/*
 * Ties a router registration to an object's life. A constructor stores the handler and its filter
 * and registers them; Dispose uses the stored kind to pick the matching removal and passes the
 * same handler and filter back. A move hands that duty on, so one object at a time owes the
 * removal.
 */
#include "foundation/events/RouterSubscription.h"

#include <utility>

RouterSubscription::RouterSubscription(EventRouter& a_router, EventHandler a_handler)
    : m_router(a_router), m_handler(std::move(a_handler)) {
    // Registers the member, since a_handler has been moved from by now. The kind keeps its
    // default, All.
    a_router.AddHandlerForAll(m_handler);
}

RouterSubscription::RouterSubscription(EventRouter& a_router, EventHandler a_handler, const EnumInfo& a_type)
    : m_subscriptionType(SubscriptionType::Type), m_router(a_router), m_handler(std::move(a_handler)), m_type(&a_type) {
    a_router.AddHandlerForType(m_handler, a_type);
}

RouterSubscription::RouterSubscription(EventRouter& a_router, EventHandler a_handler, std::vector<EnumValue> a_values)
    : m_subscriptionType(SubscriptionType::Values),
      m_router(a_router),
      m_handler(std::move(a_handler)),
      m_values(std::move(a_values)) {
    a_router.AddHandlerForValues(m_handler, m_values);
}

RouterSubscription::RouterSubscription(EventRouter& a_router, EventHandler a_handler,
                                       std::vector<std::string> a_strings)
    : m_subscriptionType(SubscriptionType::String),
      m_router(a_router),
      m_handler(std::move(a_handler)),
      m_strings(std::move(a_strings)) {
    a_router.AddHandlerForStrings(m_handler, m_strings);
}

RouterSubscription& RouterSubscription::operator=(RouterSubscription&& a_other) noexcept {
    // Without this test, a self-move would dispose the registration it is meant to keep.
    if (this == &a_other) return *this;
    // Must run before the fields are overwritten: removing the old registration needs the old
    // handler and filter.
    Dispose();
    m_subscriptionType = a_other.m_subscriptionType;
    // The source is left without a router, so its destructor removes nothing and the registration
    // lives on here.
    m_router = std::exchange(a_other.m_router, nullptr);
    m_handler = std::move(a_other.m_handler);
    m_type = a_other.m_type;
    m_values = std::move(a_other.m_values);
    m_strings = std::move(a_other.m_strings);
    return *this;
}

void RouterSubscription::Dispose() {
    // The handle is emptied before the removal, so a second call, or one made during the removal,
    // finds null and returns.
    EventRouter* router = std::exchange(m_router, nullptr).Get();
    if (!router) return;
    switch (m_subscriptionType) {
        case SubscriptionType::All: return router->RemoveHandlerForAll(m_handler);
        // m_type is set here, because the constructor that chooses this kind also stores the
        // pointer.
        case SubscriptionType::Type: return router->RemoveHandlerForType(m_handler, *m_type);
        case SubscriptionType::Values: return router->RemoveHandlerForValues(m_handler, m_values);
        case SubscriptionType::String: return router->RemoveHandlerForStrings(m_handler, m_strings);
    }
}

inline namespace RouterSubscriptionEventRouterExtensions {

RouterSubscription Subscribe(EventRouter& a_router, EventHandler a_handler) {
    return {a_router, std::move(a_handler)};
}

RouterSubscription Subscribe(EventRouter& a_router, EventHandler a_handler, const EnumInfo& a_type) {
    return {a_router, std::move(a_handler), a_type};
}

RouterSubscription Subscribe(EventRouter& a_router, EventHandler a_handler, std::vector<EnumValue> a_values) {
    return {a_router, std::move(a_handler), std::move(a_values)};
}

RouterSubscription Subscribe(EventRouter& a_router, EventHandler a_handler, std::vector<std::string> a_strings) {
    return {a_router, std::move(a_handler), std::move(a_strings)};
}

}  // namespace RouterSubscriptionEventRouterExtensions
