/*
 * Declares a move-only owner of one router registration and the Subscribe functions that make it.
 * Keep the returned object for as long as the events are wanted: destroying it, or assigning
 * another to it, ends the registration.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/events/EventRouter.h"

/// One registration on a router, undone by Dispose or when this goes. It may outlive the router.
class [[nodiscard]] RouterSubscription {
public:
    // Tells Dispose which removal to call and which of the filter fields below is in use.
    enum class SubscriptionType { All, Type, Values, String };

    /// Holds no registration.
    RouterSubscription() = default;
    RouterSubscription(EventRouter& a_router, EventHandler a_handler);
    RouterSubscription(EventRouter& a_router, EventHandler a_handler, const EnumInfo& a_type);
    RouterSubscription(EventRouter& a_router, EventHandler a_handler, std::vector<EnumValue> a_values);
    RouterSubscription(EventRouter& a_router, EventHandler a_handler, std::vector<std::string> a_strings);
    // The members take their defaults first, so the Dispose inside the assignment finds no router
    // and does nothing.
    RouterSubscription(RouterSubscription&& a_other) noexcept { *this = std::move(a_other); }
    RouterSubscription& operator=(RouterSubscription&& a_other) noexcept;
    ~RouterSubscription() { Dispose(); }

    // May be called repeatedly; calls after the first do nothing.
    void Dispose();

private:
    SubscriptionType m_subscriptionType = SubscriptionType::All;
    Handle<EventRouter> m_router;  ///< empty once disposed
    // Kept because the router needs it again for the removal.
    EventHandler m_handler;
    // Not owned, and null except for the kind Type. Dispose dereferences it, so the EnumInfo must
    // live until then.
    const EnumInfo* m_type = nullptr;
    std::vector<EnumValue> m_values;
    std::vector<std::string> m_strings;
};

inline namespace RouterSubscriptionEventRouterExtensions {

/// m_subscription = Subscribe(EventRouter::Global(), {this, &Hud::OnPaused}, {UIEvent::Paused});
RouterSubscription Subscribe(EventRouter& a_router, EventHandler a_handler);
RouterSubscription Subscribe(EventRouter& a_router, EventHandler a_handler, const EnumInfo& a_type);
RouterSubscription Subscribe(EventRouter& a_router, EventHandler a_handler, std::vector<EnumValue> a_values);
RouterSubscription Subscribe(EventRouter& a_router, EventHandler a_handler, std::vector<std::string> a_strings);

}  // namespace RouterSubscriptionEventRouterExtensions
