/*
 * Stores the identifier in a World service before raising the event, so a handler that calls
 * UserId reads the new one.
 */
#include "platform/consent/UserDetails.h"

REGISTER_TYPE(UserDetails);

namespace {

struct Identity {
    std::string m_userId;
};

}  // namespace

void UserDetails::SetId(std::string a_userId) {
    World::Service<Identity>().m_userId = a_userId;
    NotifyListeners(&UserDetails::OnUserIdUpdated, std::move(a_userId));
}

const std::string& UserDetails::UserId() {
    return World::Service<Identity>().m_userId;
}
