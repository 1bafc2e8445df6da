/*
 * Models calendar events and their participants as plain values, and answers permission queries
 * with a fixed refusal. The records start out with "unknown", "none" or "not supported" in their
 * enum members, so an unfilled one claims nothing definite. No method here reads or produces an
 * event.
 */
#pragma once

#include <string>

#include "engine/core/time/DateTime.h"
#include "foundation/singletons/KelvoSingleton.h"

/// The device's calendar, which this platform does not offer.
class KelvoCalendar : public KelvoSingleton<KelvoCalendar> {
public:
    // Counting starts at -1, so busy is 0, free 1, tentative 2 and unavailable 3. Inserting a
    // value would shift those after it.
    NESTED_ENUM(CalendarEventAvailability, k_eventAvailabilityNotSupported = -1, k_eventAvailabilityBusy,
                k_eventAvailabilityFree, k_eventAvailabilityTentative, k_eventAvailabilityUnavailable);
    NESTED_ENUM(CalendarParticipantRole, k_participantRoleUnknown, k_participantRoleRequired, k_participantRoleOptional,
                k_participantRoleChair, k_participantRoleNonParticipant);
    // Runs from 0 for unknown to 7 for in process.
    NESTED_ENUM(CalendarParticipantStatus, k_participantStatusUnknown, k_participantStatusPending,
                k_participantStatusAccepted, k_participantStatusDeclined, k_participantStatusTentative,
                k_participantStatusDelegated, k_participantStatusCompleted, k_participantStatusInProcess);
    NESTED_ENUM(CalendarParticipantType, k_participantTypeUnknown, k_participantTypePerson, k_participantTypeRoom,
                k_participantTypeResource, k_participantTypeGroup);
    NESTED_ENUM(CalendarEventStatus, k_eventStatusNone, k_eventStatusConfirmed, k_eventStatusTentative,
                k_eventStatusCanceled);

    struct CalendarParticipant {
        std::string m_name;
        CalendarParticipantRole m_participantRole = CalendarParticipantRole::k_participantRoleUnknown;
        CalendarParticipantStatus m_participantStatus = CalendarParticipantStatus::k_participantStatusUnknown;
        CalendarParticipantType m_participantType = CalendarParticipantType::k_participantTypeUnknown;
        std::string m_url;
    };

    struct CalendarEvent {
        std::string m_eventIdentifier;
        std::string m_title;
        std::string m_location;
        // The default has to be spelled out: a zero here would mean busy.
        CalendarEventAvailability m_availability = CalendarEventAvailability::k_eventAvailabilityNotSupported;
        DateTime m_startDate;
        DateTime m_endDate;
        bool m_allDay = false;
        DateTime m_occurrenceDate;
        bool m_isDetached = false;
        // Held by value, so an event always has an organizer record; one that was not filled in
        // has an empty name and unknown role, status and type.
        CalendarParticipant m_organizer;
        CalendarEventStatus m_status = CalendarEventStatus::k_eventStatusNone;
    };

    // The text is the same before and after CalendarRequestAccess, which does nothing, so waiting
    // for it to change would never end. Both are static and need no instance.
    static std::string CalendarPermissionStatus() { return "UNSUPPORTED"; }
    static void CalendarRequestAccess() {}
};
