#pragma once

#include <string>

#include "engine/core/Multicast.h"
#include "platform/consent/ListenerComponent.h"

/// The user identifier of this run. To follow it, add this component, apply UserId if there is one, and add a handler.
class UserDetails : public ListenerComponent<UserDetails> {
public:
    /// Tells the listeners, also of an unchanged or empty identifier.
    static void SetId(std::string a_userId);
    static bool HasUserId() { return !UserId().empty(); }
    /// Empty before the first SetId.
    static const std::string& UserId();

    Multicast<const std::string&> OnUserIdUpdated;
};
