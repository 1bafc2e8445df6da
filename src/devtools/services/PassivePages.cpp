/*
 * Registers pages that mostly just list their fields and methods. Only Crm acts, by passing its
 * two help requests on to KelvoSupport.
 */
#include "devtools/services/PassivePages.h"

#include "engine/canvas/text/Text.h"
#include "engine/scene/References.h"
#include "platform/bridges/KelvoSupport.h"
#include "platform/consent/AppTrackingAuthorization.h"

namespace KelvoPlatform::Testing {

// Store has no Describe because it has no fields or methods of its own to list.
REGISTER_TYPE(Store);
REGISTER_TYPE(AppTracking);
REGISTER_TYPE(CloudMessaging);
REGISTER_TYPE(Crm);
REGISTER_TYPE(Support);

void AppTracking::Describe(Fields<AppTracking>& a_fields) {
    a_fields.Base<Component>().FIELD(m_TrackingAuthorizationStatusText).FIELD(m_TrackingAuthorizationValueText);
    a_fields.FIELD(m_trackingAuthorization).METHOD(OnRequestAuthorizationHandler);
}

void CloudMessaging::Describe(Fields<CloudMessaging>& a_fields) {
    a_fields.Base<Component>().FIELD(m_token).FIELD(m_messageFrom);
}

void Crm::Describe(Fields<Crm>& a_fields) {
    a_fields.Base<Component>().METHOD(ShowFAQ).METHOD(ShowConversation);
    // Both print methods have empty bodies but are listed like the working ones, so they can be
    // found in the same way.
    a_fields.METHOD(PrintInboxMessagesToConsole).METHOD(PrintRandomInboxMessagesToConsole);
}

void Crm::ShowFAQ() const {
    // The service is fetched at the press, so the page keeps no handle to it and needs no setup
    // beforehand.
    KelvoSupport::Create()->ShowFAQ();
}

void Crm::ShowConversation() const {
    KelvoSupport::Create()->ShowConversation();
}

void Support::Describe(Fields<Support>& a_fields) {
    a_fields.Base<Component>().FIELD(m_crm).FIELD(m_cloudMessaging);
}

}  // namespace KelvoPlatform::Testing
