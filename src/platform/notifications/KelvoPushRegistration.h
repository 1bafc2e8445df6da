#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Multicast.h"
#include "foundation/singletons/KelvoSingleton.h"

/// The device's registration for push messages. This platform has no push service, so no token arrives unless a
/// platform layer calls the entry points of Platform.
class KelvoPushRegistration : public KelvoSingleton<KelvoPushRegistration> {
public:
    /// What a push service of the device calls.
    struct Platform {
        static void Init(KelvoPushRegistration& a_manager);
        static void Register() {}
        static void Unregister() {}
        static void OnRegistered(const std::string& a_registrationId);
        static void OnUnregistered();
        static void OnRegisterFailed(std::string_view a_error);
        static void OnUnregisterFailed(std::string_view a_error);

    private:
        static KelvoPushRegistration* Manager();
    };

    static void Describe(Fields<KelvoPushRegistration>& a_fields);

    void RegisterDevice() const { Platform::Register(); }
    void UnregisterDevice() const { Platform::Unregister(); }
    void RegisterForSupportNotifications() const {}
    const std::optional<std::string>& DeviceToken() const { return m_deviceToken; }

    void OnDeviceRegistered(const std::string& a_token, std::string_view a_tokenBytes = {});
    void OnDeviceRegistrationFail();
    void OnDeviceUnregistered();
    void OnDeviceUnregistrationFail();

    Multicast<const std::string&> DeviceRegistrationSucceeded;
    Multicast<> DeviceRegistrationFailed;
    Multicast<> DeviceUnregistrationSucceeded;
    Multicast<> DeviceUnregistrationFailed;

private:
    void OnCreate() override;

    bool m_autoRegister = true;
    std::string m_pushSenderId;  ///< the push service's sender; empty here

    std::optional<std::string> m_deviceToken;
};
