#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/data/Boxed.h"
#include "foundation/singletons/KelvoSingleton.h"

/// The help desk. This platform has no help-desk service: a conversation is an e-mail to the support address, with the
/// device's details attached, and the rest does nothing. Its settings are in assets/resources/KelvoSupport.json.
class KelvoSupport : public KelvoSingleton<KelvoSupport> {
public:
    NESTED_ENUM(ScreenOrientation, ORIENTATION_DEFAULT = -1, ORIENTATION_LANDSCAPE, ORIENTATION_PORTRAIT);

    static void Describe(Fields<KelvoSupport>& a_fields);

    void Login(std::string_view /*a_userId*/, std::string_view /*a_name*/) const {}
    void RequestUnreadMessageCount() const {}
    void RegisterDeviceToken(std::string_view /*a_token*/) const {}
    void RegisterForNotifications() const {}
    void ShowFAQ() const {}
    void ShowFAQSection(std::string_view /*a_section*/) const {}
    void ShowFAQQuestion(std::string_view /*a_question*/) const {}
    void ShowInbox() const {}
    void ExitCampaigns() const {}
    void UpdateInboxMessageCount(int /*a_count*/) const {}
    void InboxMessageRead() const {}
    void SetCampaignUserProperties(const std::map<std::string, Boxed>& /*a_properties*/) const {}
    int InboxUnreadMessageCount() const { return 0; }

    void ShowConversation() const;
    void ShowPrefilledConversation(const std::string& a_prefill) const;
    void Log(std::string_view a_message) const;
    static bool IsHelpDeskSupported() { return true; }

private:
    std::string m_sHelpDeskApiKey;
    std::string m_sHelpDeskDomain;
    std::string m_sHelpDeskAppId;
    bool m_bEnableHelpDeskPushNotifications = true;
    bool m_bRegisterForPushNotifications = true;
    bool m_bAllowRequestPermissionFromUser = true;
    bool m_bEnableCOPPAMode = false;
    bool m_enableLogging = false;
    std::string m_sSupportEmailAddress;
    std::string m_sSupportEmailTitle;
    std::string m_sSupportEmailBody;
    ScreenOrientation m_screenOrientation = ScreenOrientation::ORIENTATION_DEFAULT;
};
