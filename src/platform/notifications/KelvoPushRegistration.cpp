/*
 * Routes the answers of a push service to the one bound component, which records the token and
 * raises the matching event. On creation the component binds itself through Init and then, if set
 * to, asks for registration. The static entry points look the component up on each call and drop
 * the answer when there is none.
 */
#include "platform/notifications/KelvoPushRegistration.h"

#include "engine/core/data/Codec.h"
#include "foundation/core/KelvoCore.h"

REGISTER_TYPE(KelvoPushRegistration);

namespace {

struct BoundManager {
    Handle<KelvoPushRegistration> manager;
};

}  // namespace

void KelvoPushRegistration::Platform::Init(KelvoPushRegistration& a_manager) {
    // A later component takes the place of the one bound before.
    World::Service<BoundManager>().manager = a_manager;
}

KelvoPushRegistration* KelvoPushRegistration::Platform::Manager() {
    // Null before the first Init, so the callers check the result.
    return World::Service<BoundManager>().manager.Get();
}

void KelvoPushRegistration::Platform::OnRegistered(const std::string& a_registrationId) {
    if (KelvoPushRegistration* manager = Manager()) manager->OnDeviceRegistered(a_registrationId);
}

void KelvoPushRegistration::Platform::OnUnregistered() {
    if (KelvoPushRegistration* manager = Manager()) manager->OnDeviceUnregistered();
}

void KelvoPushRegistration::Platform::OnRegisterFailed(std::string_view /*a_error*/) {
    // The error text is dropped here, so listeners learn just that registration failed.
    if (KelvoPushRegistration* manager = Manager()) manager->OnDeviceRegistrationFail();
}

void KelvoPushRegistration::Platform::OnUnregisterFailed(std::string_view /*a_error*/) {
    if (KelvoPushRegistration* manager = Manager()) manager->OnDeviceUnregistrationFail();
}

void KelvoPushRegistration::Describe(Fields<KelvoPushRegistration>& a_fields) {
    a_fields.Base<Component>().FIELD(m_autoRegister).FIELD(m_pushSenderId);
}

void KelvoPushRegistration::OnCreate() {
    // Binding comes first, so that an answer given during registration already finds its
    // component.
    Platform::Init(*this);
    if (m_autoRegister) RegisterDevice();
}

void KelvoPushRegistration::OnDeviceRegistered(const std::string& a_token, std::string_view /*a_tokenBytes*/) {
    // The token lets anyone message this device, so it stays out of the log.
    KelvoCore::Log("KelvoPushRegistration: Device registered");
    // Set before the event, so a handler that reads DeviceToken gets the new token.
    m_deviceToken = a_token;
    DeviceRegistrationSucceeded(a_token);
}

void KelvoPushRegistration::OnDeviceRegistrationFail() {
    KelvoCore::Log("KelvoPushRegistration: Device registration fail");
    // A failed attempt also discards a token from an earlier success, before the listeners hear of
    // it.
    m_deviceToken.reset();
    DeviceRegistrationFailed();
}

void KelvoPushRegistration::OnDeviceUnregistered() {
    KelvoCore::Log("KelvoPushRegistration: Device unregistered");
    DeviceUnregistrationSucceeded();
}

void KelvoPushRegistration::OnDeviceUnregistrationFail() {
    KelvoCore::Log("KelvoPushRegistration: Device unregistration fail");
    DeviceUnregistrationFailed();
}
