/*
 * Calls the stored callback, whose shape decides which arguments it gets; a shape without
 * parameters answers both enum and string events, the others just one kind.
 */
#include "foundation/events/EventHandler.h"

void EventHandler::operator()(EnumValue a_event, const Boxed& a_parameter) const {
    if (const auto* bare = std::get_if<Handler0>(&m_callback)) return (*bare)();
    if (const auto* named = std::get_if<Handler1>(&m_callback)) return (*named)(a_event);
    if (const auto* full = std::get_if<Handler2>(&m_callback)) return (*full)(a_event, a_parameter);
}

void EventHandler::operator()(const std::string& a_event, const Boxed& a_parameter) const {
    if (const auto* bare = std::get_if<Handler0>(&m_callback)) return (*bare)();
    // Enum shapes match none of these checks, so the event is dropped quietly.
    if (const auto* named = std::get_if<HandlerString1>(&m_callback)) return (*named)(a_event);
    if (const auto* full = std::get_if<HandlerString2>(&m_callback)) return (*full)(a_event, a_parameter);
}
