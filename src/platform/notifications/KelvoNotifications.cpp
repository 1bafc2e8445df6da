/*
 * Schedules local notifications by name through the installed NotificationSdk and writes their
 * identifiers into numbered preference slots, next to a count of the slots. The map from names to
 * identifiers lasts as long as the component; the slots outlive it, so removing everything walks
 * the slots and not the map. Received data takes the other way: the service raises Received, the
 * JSON text is decoded into key and value pairs, and the shared event passes them on. Scheduling
 * needs both the component and the service, while removing all copes without either.
 */
#include "platform/notifications/KelvoNotifications.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/data/Codec.h"
#include "engine/core/data/Json.h"
#include "foundation/core/KelvoCore.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "platform/sdk/NotificationSdk.h"

REGISTER_TYPE(KelvoNotifications);

namespace {

// Also the default when a slot is read, so an empty slot and this value look the same.
constexpr int k_noIdentifier = -1;
/// More than the game ever schedules between two removals of them all; a stored count beyond it was edited, and each
/// slot up to the count is read when they are removed.
constexpr int k_maxSlots = 1000;

NotificationSdk* Plugin() {
    return World::FindService<NotificationSdk>();
}

// Gives the first match, as a pointer into a_extras that holds until the list changes; null when
// the key is absent.
const std::string* FindExtra(const KelvoNotifications::Extras& a_extras, std::string_view a_key) {
    const auto found = std::ranges::find(a_extras, a_key, &KelvoNotifications::Extras::value_type::first);
    return found == a_extras.end() ? nullptr : &found->second;
}

/// Nothing when the text is not a JSON object.
std::optional<KelvoNotifications::Extras> DecodeExtras(const std::string& a_text) {
    const std::optional<Json> decoded = Json::TryParse(a_text);
    if (!decoded || !decoded->AsObject()) return std::nullopt;
    KelvoNotifications::Extras extras;
    for (const auto& [key, value] : *decoded->AsObject()) {
        // The first value of a repeated key counts, as it does for the parameters of a definition.
        if (FindExtra(extras, key)) continue;
        // A string is taken without its quotes and other values as their JSON text, so the number
        // 5 arrives as \"5\".
        extras.emplace_back(key, value.AsString() ? *value.AsString() : value.Dump());
    }
    return extras;
}

}  // namespace

void KelvoNotifications::KelvoHashEntryDef::Describe(Fields<KelvoHashEntryDef>& a_fields) {
    a_fields.FIELD(m_sKey).FIELD(m_sValue);
}

void KelvoNotifications::KelvoNotificationDef::Describe(Fields<KelvoNotificationDef>& a_fields) {
    a_fields.FIELD(m_sNotificationName).FIELD(m_sTitle).FIELD(m_sBody).FIELD(m_nFireSecondsFromNow);
    a_fields.FIELD(m_nBadgeNumber).FIELD(m_parameters);
}

void KelvoNotifications::KelvoTileDef::Describe(Fields<KelvoTileDef>& a_fields) {
    a_fields.FIELD(m_name).FIELD(m_wp8TemplateType).FIELD(m_text).FIELD(m_images).FIELD(m_expirationSeconds);
    a_fields.FIELD(m_wp8IconicTileColor);
}

void KelvoNotifications::Describe(Fields<KelvoNotifications>& a_fields) {
    a_fields.Base<Component>().FIELD(m_bTileLogging).FIELD(m_tiles);
}

void KelvoNotifications::OnCreate() {
    // Subscribes to the service installed at this moment; one installed later is not followed by
    // this component.
    if (NotificationSdk* plugin = Plugin())
        plugin->Received.Add(this, &KelvoNotifications::AndroidNotificationReceivedEvent);
}

void KelvoNotifications::OnDestroy() {
    // The service can outlive this component, so its handlers are taken off here.
    if (NotificationSdk* plugin = Plugin()) plugin->Received.RemoveAll(this);
}

int KelvoNotifications::SlotCount() {
    // A stored -3 counts as 0 and a stored 5000 as 1000, which bounds the loops over the slots.
    return std::clamp(KelvoPlayerPrefs::GetInt(m_sAndroidNumLiveNotifsKey, 0), 0, k_maxSlots);
}

std::string KelvoNotifications::SlotKey(int a_slot) {
    return Format("{0}{1}", m_sAndroidLiveNotifIDBaseKey, a_slot);
}

void KelvoNotifications::AddLocalNotification(const KelvoNotificationDef* a_definition) {
    // A null definition is ignored without a warning.
    if (!a_definition) return;
    Extras extras;
    for (const auto& [key, value] : a_definition->m_parameters) {
        if (FindExtra(extras, key)) {
            Log::Warning("KelvoNotifications: the parameter {0} of {1} is given twice; the first counts.", key,
                         a_definition->m_sNotificationName);
            continue;
        }
        extras.emplace_back(key, value);
    }
    AddLocalNotification(a_definition->m_sNotificationName, a_definition->m_sTitle, a_definition->m_sBody,
                         a_definition->m_nFireSecondsFromNow, extras, a_definition->m_nBadgeNumber);
}

void KelvoNotifications::AddLocalNotification(const std::string& a_name, const std::string& a_title,
                                              const std::string& a_body, std::int64_t a_seconds,
                                              const std::optional<Extras>& a_extraData, int /*a_badgeNumber*/) {
    KelvoNotifications* self = Get();
    NotificationSdk* plugin = Plugin();
    // Leaves before the map or the preferences are touched, so a failed call records nothing.
    if (!self || !plugin) return Log::Warning("KelvoNotifications: there is no notification service.");

    const auto [entry, added] = self->m_notifications.try_emplace(a_name);
    // The old notification has to be cancelled before its identifier is overwritten below;
    // afterwards the name no longer leads to it.
    if (!added) plugin->Cancel(entry->second.m_nAndroidNotificationID);

    // In the order of the struct's fields: delay, title, subtitle, ticker text. The body becomes
    // the subtitle, and the title serves twice.
    NotificationSdk::Notification notification{a_seconds, a_title, a_body, a_title};
    if (a_extraData) {
        if (const std::string* icon = FindExtra(*a_extraData, "largeIcon")) notification.largeIcon = *icon;
        if (const std::string* icon = FindExtra(*a_extraData, "smallIcon")) notification.smallIcon = *icon;
    }
    entry->second.m_nAndroidNotificationID = plugin->Schedule(notification);

    // Once every slot has been used, the last one is reused.
    const int slot = std::min(SlotCount(), k_maxSlots - 1);
    KelvoPlayerPrefs::SetInt(SlotKey(slot), entry->second.m_nAndroidNotificationID);
    // With 3 slots counted, slot 3 is written and the count becomes 4; with 1000 counted, slot 999
    // is overwritten and the count stays 1000.
    KelvoPlayerPrefs::SetInt(m_sAndroidNumLiveNotifsKey, slot + 1);
    KelvoCore::Log(Format("KelvoNotifications: Scheduled local notification: {0} : {1} in {2} seconds.", a_title,
                          a_body, a_seconds));
}

void KelvoNotifications::RemoveLocalNotification(const std::string& a_name) {
    KelvoNotifications* self = Get();
    if (!self) return;
    const auto entry = self->m_notifications.find(a_name);
    // Names scheduled before the last start are not in the map, so for them this does nothing.
    if (entry == self->m_notifications.end()) return;
    const int id = entry->second.m_nAndroidNotificationID;
    for (int slot = 0, count = SlotCount(); slot < count; ++slot) {
        // Leaves a gap and does not lower the count, because later slots keep their numbers;
        // RemoveAllLocalNotifications skips such gaps.
        if (KelvoPlayerPrefs::GetInt(SlotKey(slot), k_noIdentifier) == id) KelvoPlayerPrefs::DeleteKey(SlotKey(slot));
    }
    if (NotificationSdk* plugin = Plugin()) plugin->Cancel(id);
    self->m_notifications.erase(entry);
}

void KelvoNotifications::RemoveAllLocalNotifications() {
    NotificationSdk* plugin = Plugin();
    // The count is read once, before the loop, and reset after it, when the slots below it have
    // been emptied.
    for (int slot = 0, count = SlotCount(); slot < count; ++slot) {
        const int id = KelvoPlayerPrefs::GetInt(SlotKey(slot), k_noIdentifier);
        if (id == k_noIdentifier) continue;
        KelvoPlayerPrefs::DeleteKey(SlotKey(slot));
        if (plugin) plugin->Cancel(id);
    }
    KelvoPlayerPrefs::SetInt(m_sAndroidNumLiveNotifsKey, 0);
    // The slots have been handled even when there is no component; just the names need one.
    if (KelvoNotifications* self = Get()) self->m_notifications.clear();
}

void KelvoNotifications::ProcessReceivedNotifications() {
    if (NotificationSdk* plugin = Plugin()) plugin->CheckReceived();
    // This also cancels whatever is still waiting, including a notification that a handler
    // schedules during the check, so reminders have to be scheduled after this call.
    RemoveAllLocalNotifications();
}

void KelvoNotifications::AndroidNotificationReceivedEvent(const std::string& a_extraData) {
    if (a_extraData.empty()) return;
    KelvoCore::Log("KelvoNotifications: Local notification was received: " + a_extraData);
    const std::optional<Extras> extras = DecodeExtras(a_extraData);
    if (!extras) return Log::Warning("KelvoNotifications: a received notification's data is not a JSON object.");
    // The listeners get a reference to a local list, so one that keeps the data has to copy it.
    Events().NotificationReceived(*extras);
}
