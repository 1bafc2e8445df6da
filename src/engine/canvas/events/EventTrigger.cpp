/*
 * Calls the listeners stored for one kind of event, and does nothing for a kind without an entry.
 */
#include "engine/canvas/events/EventTrigger.h"

REGISTER_TYPE(EventTrigger);

void EventTrigger::Describe(Fields<EventTrigger>& a_fields) {
    a_fields.Base<Component>().FIELD(m_entries);
}

void EventTrigger::Raise(Kind a_kind) const {
    if (const auto entry = m_entries.find(a_kind); entry != m_entries.end()) entry->second();
}
