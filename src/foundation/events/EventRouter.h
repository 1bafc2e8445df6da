#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/events/EventHandler.h"

/// The synchronous event bus. An event reaches the handlers of its value, then those of its enumeration, then those for
/// everything, each list in the order of adding. A handler's exception is logged and never reaches the sender.
///
/// A list is walked as it stood when its walk began, and removals asked for meanwhile wait until a walk ends.
/// Main thread only. Register through RouterSubscription or EventSubscriber rather than by hand.
class EventRouter : public Trackable {
public:
    using Handler0 = EventHandler::Handler0;
    using Handler1 = EventHandler::Handler1;
    using Handler2 = EventHandler::Handler2;
    using HandlerString1 = EventHandler::HandlerString1;
    using HandlerString2 = EventHandler::HandlerString2;

    static EventRouter& Global();

    void RouteEvent(EnumValue a_eventType, const Boxed& a_parameter = {});
    void RouteEvent(const std::string& a_eventString, const Boxed& a_parameter = {});

    // A handler added twice is called twice; a removal takes out the first equal entry only.
    void AddHandlerForAll(const EventHandler& a_handler);
    void RemoveHandlerForAll(const EventHandler& a_handler);
    void AddHandlerForType(const EventHandler& a_handler, const EnumInfo& a_type);
    void RemoveHandlerForType(const EventHandler& a_handler, const EnumInfo& a_type);
    void AddHandlerForValues(const EventHandler& a_handler, const std::vector<EnumValue>& a_values);
    void RemoveHandlerForValues(const EventHandler& a_handler, const std::vector<EnumValue>& a_values);
    void AddHandlerForStrings(const EventHandler& a_handler, const std::vector<std::string>& a_strings);
    void RemoveHandlerForStrings(const EventHandler& a_handler, const std::vector<std::string>& a_strings);

private:
    /// Shared with the removal queue, which may outlast a list's entry in its map.
    using HandlerList = std::shared_ptr<std::vector<EventHandler>>;
    using ValueKey = std::pair<const EnumInfo*, int>;

    struct RemovalData {
        EventHandler handlerToRemove;
        HandlerList delegateList;
    };

    template <class Event>
    void Callhandlers(const HandlerList& a_list, const Event& a_event, const Boxed& a_parameter);
    void RemoveDelegate(const HandlerList& a_list, const EventHandler& a_handler);
    void EmptyRemovalList();

    std::map<const EnumInfo*, HandlerList> m_typeHandlers;
    std::map<ValueKey, HandlerList> m_valueHandlers;
    std::map<std::string, HandlerList> m_stringHandlers;
    HandlerList m_everythingHandler = std::make_shared<std::vector<EventHandler>>();
    int m_handlingDepth = 0;  ///< walks in progress
    std::vector<RemovalData> m_removalList;
};
