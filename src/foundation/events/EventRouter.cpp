/*
 * Routes events synchronously to handlers held in lists by enum value, enum type or string, plus
 * one list for everything. RouteEvent looks up the lists, and Callhandlers walks a copy of each
 * while counting the walks in progress. That count decides in RemoveDelegate whether a removal
 * happens at once or goes on m_removalList, which is emptied when a walk ends.
 */
#include "foundation/events/EventRouter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/scene/World.h"

namespace {

using Handlers = std::vector<EventHandler>;

// The type's address is part of the key, so value 1 of two enumerations makes two different
// entries.
auto KeyOf(EnumValue a_value) {
    return std::pair(&a_value.Type(), a_value.Number());
}

template <class Map>
std::shared_ptr<Handlers> FindList(const Map& a_lists, const typename Map::key_type& a_key) {
    // A plain lookup, so routing an unknown key adds no entry, as the map's operator[] would.
    const auto entry = a_lists.find(a_key);
    return entry != a_lists.end() ? entry->second : nullptr;
}

void Append(std::shared_ptr<Handlers>& a_list, const EventHandler& a_handler) {
    if (!a_list) a_list = std::make_shared<Handlers>();
    a_list->push_back(a_handler);
}

void RemoveFirst(Handlers& a_list, const EventHandler& a_handler) {
    const auto entry = std::ranges::find(a_list, a_handler);
    if (entry != a_list.end()) a_list.erase(entry);
}

}  // namespace

EventRouter& EventRouter::Global() {
    return World::Service<EventRouter>();
}

template <class Event>
void EventRouter::Callhandlers(const HandlerList& a_list, const Event& a_event, const Boxed& a_parameter) {
    if (!a_list) return;
    ++m_handlingDepth;
    // Nested walks end here too and apply the queued removals, which does not disturb the outer
    // walks because they go over copies.
    const ScopeExit endWalk([this] {
        --m_handlingDepth;
        EmptyRemovalList();
    });
    // A handler may add to this list while it runs, and push_back could move the elements under
    // the loop. A handler removed during the walk is still in the copy and still gets called.
    const Handlers snapshot = *a_list;
    for (const EventHandler& handler : snapshot) Log::Guard([&] { handler(a_event, a_parameter); });
}

void EventRouter::RouteEvent(EnumValue a_eventType, const Boxed& a_parameter) {
    Callhandlers(FindList(m_valueHandlers, KeyOf(a_eventType)), a_eventType, a_parameter);
    // This list is looked up only when its turn comes, so a handler that the walk above added to
    // it gets this event too.
    Callhandlers(FindList(m_typeHandlers, &a_eventType.Type()), a_eventType, a_parameter);
    Callhandlers(m_everythingHandler, a_eventType, a_parameter);
}

void EventRouter::RouteEvent(const std::string& a_eventString, const Boxed& a_parameter) {
    Callhandlers(FindList(m_stringHandlers, a_eventString), a_eventString, a_parameter);
    Callhandlers(m_everythingHandler, a_eventString, a_parameter);
}

void EventRouter::AddHandlerForAll(const EventHandler& a_handler) {
    Append(m_everythingHandler, a_handler);
}

void EventRouter::RemoveHandlerForAll(const EventHandler& a_handler) {
    RemoveDelegate(m_everythingHandler, a_handler);
}

void EventRouter::AddHandlerForType(const EventHandler& a_handler, const EnumInfo& a_type) {
    Append(m_typeHandlers[&a_type], a_handler);
}

void EventRouter::RemoveHandlerForType(const EventHandler& a_handler, const EnumInfo& a_type) {
    RemoveDelegate(FindList(m_typeHandlers, &a_type), a_handler);
}

void EventRouter::AddHandlerForValues(const EventHandler& a_handler, const std::vector<EnumValue>& a_values) {
    for (const EnumValue value : a_values) Append(m_valueHandlers[KeyOf(value)], a_handler);
}

void EventRouter::RemoveHandlerForValues(const EventHandler& a_handler, const std::vector<EnumValue>& a_values) {
    for (const EnumValue value : a_values) {
        const HandlerList list = FindList(m_valueHandlers, KeyOf(value));
        RemoveDelegate(list, a_handler);
        // During a walk the removal is only queued, so a list that still holds the handler keeps
        // its map entry.
        if (list && list->empty()) m_valueHandlers.erase(KeyOf(value));
    }
}

void EventRouter::AddHandlerForStrings(const EventHandler& a_handler, const std::vector<std::string>& a_strings) {
    for (const std::string& string : a_strings) Append(m_stringHandlers[string], a_handler);
}

void EventRouter::RemoveHandlerForStrings(const EventHandler& a_handler, const std::vector<std::string>& a_strings) {
    for (const std::string& string : a_strings) RemoveDelegate(FindList(m_stringHandlers, string), a_handler);
}

void EventRouter::RemoveDelegate(const HandlerList& a_list, const EventHandler& a_handler) {
    if (!a_list) return;
    if (m_handlingDepth == 0) {
        RemoveFirst(*a_list, a_handler);
    } else {
        m_removalList.push_back({a_handler, a_list});
    }
}

void EventRouter::EmptyRemovalList() {
    // The exchange leaves the member empty before anything is removed, so no request is applied
    // twice.
    for (const RemovalData& removal : std::exchange(m_removalList, {})) {
        RemoveFirst(*removal.delegateList, removal.handlerToRemove);
    }
}
