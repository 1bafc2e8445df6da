/*
 * Turns a support conversation into an e-mail built from the component's described settings. Both
 * ways in end at KelvoEmail::Send, and a refusal shows only in the log, and there only with
 * logging enabled.
 */
#include "platform/bridges/KelvoSupport.h"

#include "engine/core/Log.h"
#include "engine/core/data/Codec.h"
#include "platform/bridges/KelvoEmail.h"

REGISTER_TYPE(KelvoSupport);

void KelvoSupport::Describe(Fields<KelvoSupport>& a_fields) {
    a_fields.Base<Component>().FIELD(m_sHelpDeskApiKey).FIELD(m_sHelpDeskDomain).FIELD(m_sHelpDeskAppId);
    a_fields.FIELD(m_bEnableHelpDeskPushNotifications).FIELD(m_bRegisterForPushNotifications);
    a_fields.FIELD(m_bAllowRequestPermissionFromUser).FIELD(m_bEnableCOPPAMode).FIELD(m_enableLogging);
    a_fields.FIELD(m_sSupportEmailAddress).FIELD(m_sSupportEmailTitle).FIELD(m_sSupportEmailBody);
    a_fields.FIELD(m_screenOrientation);
}

void KelvoSupport::ShowConversation() const {
    ShowPrefilledConversation(m_sSupportEmailBody);
}

// Always asks for the device details, so each call that finds a composer writes the attachment
// file; an exception from that write passes through to the caller.
void KelvoSupport::ShowPrefilledConversation(const std::string& a_prefill) const {
    if (KelvoEmail::Send(m_sSupportEmailAddress, m_sSupportEmailTitle, a_prefill, true) !=
        KelvoEmail::EmailStatus::kSent) {
        Log("no e-mail client is available");
    }
}

void KelvoSupport::Log(std::string_view a_message) const {
    // Before "::" the compiler looks only for types and namespaces, so Log::Info reaches the
    // engine's log although this method is also named Log.
    if (m_enableLogging) Log::Info("KelvoSupport {0}", a_message);
}
