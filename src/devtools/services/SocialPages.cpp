#include "devtools/services/SocialPages.h"

#include <algorithm>
#include <string>
#include <utility>

#include "devtools/services/Dropdowns.h"
#include "engine/core/Log.h"
#include "engine/scene/References.h"

namespace KelvoPlatform::Testing {

REGISTER_TYPE(Social);
REGISTER_TYPE(Authenticate);

namespace {

using Provider = std::pair<KelvoSocial::ESocialProvider, const char*>;

constexpr Provider k_providers[] = {
    {KelvoSocial::k_eNone, "k_eNone"},
    {KelvoSocial::k_eUnassigned, "k_eUnassigned"},
    {KelvoSocial::k_eSocialNetwork, "k_eSocialNetwork"},
    {KelvoSocial::k_eReserved4, "k_eReserved4"},
    {KelvoSocial::k_eReserved8, "k_eReserved8"},
    {KelvoSocial::k_eReserved16, "k_eReserved16"},
    {KelvoSocial::k_eGameServices, "k_eGameServices"},
    {KelvoSocial::k_eShare, "k_eShare"},
    {KelvoSocial::k_eReserved128, "k_eReserved128"},
    {KelvoSocial::k_eReserved256, "k_eReserved256"},
    {KelvoSocial::k_eReserved512, "k_eReserved512"},
    {KelvoSocial::k_eAll, "k_eAll"},
};

std::string NameOf(KelvoSocial::ESocialProvider a_provider) {
    const Provider* named = std::ranges::find(k_providers, a_provider, &Provider::first);
    return named != std::end(k_providers) ? named->second : std::to_string(a_provider);
}

}  // namespace

void Authenticate::Describe(Fields<Authenticate>& a_fields) {
    a_fields.Base<Component>().FIELD(m_socialProvider).METHOD(LogIn).METHOD(LogOut);
}

void Authenticate::OnStart() {
    std::vector<std::string> names;
    for (const auto& [provider, name] : k_providers) {
        m_socialProviders.push_back(provider);
        names.emplace_back(name);
    }
    m_socialProvider->SetOptions(std::move(names));
}

void Authenticate::OnEnable() {
    KelvoSocial::Events().NetworkLogInSuccess.Add(this, &Authenticate::OnLogInSuccess);
    KelvoSocial::Events().NetworkLogInFail.Add(this, &Authenticate::OnLogInFailed);
    KelvoSocial::Events().NetworkLogOut.Add(this, &Authenticate::OnLogOutSuccess);
}

void Authenticate::OnLogInSuccess(ESocialProvider a_provider) {
    Log::Info("Successfully logged into {0}", NameOf(a_provider));
}

void Authenticate::OnLogInFailed(ESocialProvider a_provider) {
    Log::Info("Failed to log into {0}", NameOf(a_provider));
}

void Authenticate::OnLogOutSuccess(ESocialProvider a_provider) {
    Log::Info("Logged out of {0}", NameOf(a_provider));
}

void Authenticate::OnDisable() {
    KelvoSocial::Events().NetworkLogInSuccess.RemoveAll(this);
    KelvoSocial::Events().NetworkLogInFail.RemoveAll(this);
    KelvoSocial::Events().NetworkLogOut.RemoveAll(this);
}

void Authenticate::Ask(void (*a_request)(KelvoSocial&, ESocialProvider)) const {
    if (!SelectedOption(*m_socialProvider)) return;
    const ESocialProvider provider = m_socialProviders.at(m_socialProvider->Value());
    Log::Info("Social Provider: {0}", NameOf(provider));
    a_request(*KelvoSocial::Create(), provider);
}

}  // namespace KelvoPlatform::Testing
