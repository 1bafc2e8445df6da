/*
 * Declares two components around KelvoSocial: one that creates it, and one that sends it requests
 * for the selected provider. LogIn and LogOut differ only in the call they hand to Ask, which does
 * the shared work of finding the provider.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "platform/social/KelvoSocial.h"

class Dropdown;

namespace KelvoPlatform::Testing {

class Social final : public Component {
    void OnCreate() override { KelvoSocial::Create(); }
};

/// Signs in to the chosen social provider and out again, and logs what comes of it.
class Authenticate final : public Component {
public:
    using ESocialProvider = KelvoSocial::ESocialProvider;

    static void Describe(Fields<Authenticate>& a_fields);

    void LogIn() const {
        Ask([](KelvoSocial& a_social, ESocialProvider a_provider) { a_social.LogIn(a_provider); });
    }
    void LogOut() const {
        Ask([](KelvoSocial& a_social, ESocialProvider a_provider) { a_social.LogOut(a_provider); });
    }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    // Takes a plain function pointer, so the lambdas passed to it cannot capture anything; what
    // they need comes as arguments.
    void Ask(void (*a_request)(KelvoSocial&, ESocialProvider)) const;
    static void OnLogInSuccess(ESocialProvider a_provider);
    static void OnLogInFailed(ESocialProvider a_provider);
    static void OnLogOutSuccess(ESocialProvider a_provider);

    Handle<Dropdown> m_socialProvider;
    // Filled by OnStart, and empty until then.
    std::vector<ESocialProvider> m_socialProviders;
};

}  // namespace KelvoPlatform::Testing
