/*
 * Fills a dropdown with the social providers and passes the chosen one to KelvoSocial. OnStart
 * builds the list that Ask later reads by the dropdown's index. Results do not come back through
 * Ask: they arrive as KelvoSocial events, which are heard only between OnEnable and OnDisable, and
 * are logged.
 */
#include "devtools/services/SocialPages.h"

#include <string>
#include <utility>

#include "devtools/services/Dropdowns.h"
#include "engine/core/Log.h"
#include "engine/scene/References.h"

namespace KelvoPlatform::Testing {

REGISTER_TYPE(Social);
REGISTER_TYPE(Authenticate);

void Authenticate::Describe(Fields<Authenticate>& a_fields) {
    a_fields.Base<Component>().FIELD(m_socialProvider).METHOD(LogIn).METHOD(LogOut);
}

void Authenticate::OnStart() {
    std::vector<std::string> names;
    for (const auto& [provider, name] : KelvoSocial::Names()) {
        // Both lists grow in the same pass, so option i of the dropdown stands for
        // m_socialProviders[i]. Skipping or sorting entries in only one of them would send
        // requests to the wrong provider.
        m_socialProviders.push_back(provider);
        names.emplace_back(name);
    }
    m_socialProvider->SetOptions(std::move(names));
}

void Authenticate::OnEnable() {
    // The handlers are static, but they are added under this object so that OnDisable can remove
    // them by it.
    KelvoSocial::Events().NetworkLogInSuccess.Add(this, &Authenticate::OnLogInSuccess);
    KelvoSocial::Events().NetworkLogInFail.Add(this, &Authenticate::OnLogInFailed);
    KelvoSocial::Events().NetworkLogOut.Add(this, &Authenticate::OnLogOutSuccess);
}

void Authenticate::OnLogInSuccess(ESocialProvider a_provider) {
    Log::Info("Successfully logged into {0}", KelvoSocial::ProviderText(a_provider));
}

void Authenticate::OnLogInFailed(ESocialProvider a_provider) {
    Log::Info("Failed to log into {0}", KelvoSocial::ProviderText(a_provider));
}

void Authenticate::OnLogOutSuccess(ESocialProvider a_provider) {
    Log::Info("Logged out of {0}", KelvoSocial::ProviderText(a_provider));
}

void Authenticate::OnDisable() {
    KelvoSocial::Events().NetworkLogInSuccess.RemoveAll(this);
    KelvoSocial::Events().NetworkLogInFail.RemoveAll(this);
    KelvoSocial::Events().NetworkLogOut.RemoveAll(this);
}

void Authenticate::Ask(void (*a_request)(KelvoSocial&, ESocialProvider)) const {
    // With no option selected there is no valid index to look up, so the request is dropped
    // without a log line.
    if (!SelectedOption(*m_socialProvider)) return;
    const ESocialProvider provider = m_socialProviders.at(m_socialProvider->Value());
    Log::Info("Social Provider: {0}", KelvoSocial::ProviderText(provider));
    a_request(*KelvoSocial::Create(), provider);
}

}  // namespace KelvoPlatform::Testing
