#pragma once

#include "engine/scene/Component.h"

class AppTrackingAuthorization;
class Text;

// The pages of services that have nothing to do on this platform.
namespace KelvoPlatform::Testing {

class Store final : public Component {};

class AppTracking final : public Component {
public:
    static void Describe(Fields<AppTracking>& a_fields);

    void OnRequestAuthorizationHandler() const {}

private:
    Handle<Text> m_TrackingAuthorizationStatusText;
    Handle<Text> m_TrackingAuthorizationValueText;
    Handle<AppTrackingAuthorization> m_trackingAuthorization;
};

class CloudMessaging final : public Component {
public:
    static void Describe(Fields<CloudMessaging>& a_fields);

private:
    Handle<Text> m_token;
    Handle<Text> m_messageFrom;
};

/// The help desk: its questions page, which this platform lacks, and a conversation by e-mail.
class Crm final : public Component {
public:
    static void Describe(Fields<Crm>& a_fields);

    void ShowFAQ() const;
    void ShowConversation() const;
    void PrintInboxMessagesToConsole() const {}
    void PrintRandomInboxMessagesToConsole() const {}
};

class Support final : public Component {
public:
    static void Describe(Fields<Support>& a_fields);

private:
    Handle<Crm> m_crm;
    Handle<CloudMessaging> m_cloudMessaging;
};

}  // namespace KelvoPlatform::Testing
