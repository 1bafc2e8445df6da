#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Routine.h"
#include "foundation/events/RouterSubscription.h"

/// Lets a routine wait for an event: `co_await waiter.WaitForValues({...})`. One wait at a time; of several events in
/// one frame the last is kept. The waiter and the router must outlive the wait.
class EventWaiter : public Trackable {
public:
    Routine WaitForType(const EnumInfo& a_type) { return WaitForType(EventRouter::Global(), a_type); }
    Routine WaitForType(EventRouter& a_router, const EnumInfo& a_type);
    Routine WaitForValues(std::vector<EnumValue> a_values);
    Routine WaitForValues(EventRouter& a_router, std::vector<EnumValue> a_values);

    /// The event that ended the last wait, and what came with it.
    std::optional<EnumValue> Resut() const { return m_result; }
    const Boxed& Parameter() const { return m_parameter; }

private:
    Routine WaitOn(RouterSubscription a_subscription);
    void React(EnumValue a_value, const Boxed& a_parameter);

    std::optional<EnumValue> m_result;
    Boxed m_parameter;
    RouterSubscription m_subscription;
};
