/*
 * Moves a component through its life: created, enabled, started, disabled and retired, with flags
 * that keep a hook from running twice for one change. UpdateRunning compares the wanted state with
 * m_running and sends the hook for the difference.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

void Component::Describe(Fields<Component>& a_fields) {
    a_fields.FIELD(m_enabled).METHOD(SetEnabled).METHOD(OnFocus);
}

Transform& Component::GetTransform() const {
    return m_object->GetTransform();
}

const std::string& Component::Name() const {
    return m_object->Name();
}

void Component::SetEnabled(bool a_enabled) {
    m_enabled = a_enabled;
    UpdateRunning();
}

void Component::Destroy() {
    if (this == &GetTransform()) return Log::Error("Component: the transform of {0} cannot be destroyed", Name());
    World::Current().m_doomed.push_back({.component = this});
}

RoutineHandle Component::StartRoutine(Routine a_routine) {
    if (!m_object->IsActiveInHierarchy() || m_retired) {
        Log::Error("{0}: a routine cannot start on the inactive object {1}", m_type->Name(), m_object->FullName());
        return {};
    }
    // Set before Start, because the routine runs at once up to its first wait and may call
    // StopAllRoutines in there.
    m_hasRoutines = true;
    return World::Current().m_routines.Start(*this, std::move(a_routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(m_hasRoutines, false)) World::Current().m_routines.StopAll(*this);
}

void Component::CreateIfDue() {
    if (m_created || m_retired || !m_object->IsActiveInHierarchy()) return;
    m_created = true;
    Log::Guard([this] { OnCreate(); });
}

void Component::StartIfDue() {
    if (m_running && !std::exchange(m_started, true)) Log::Guard([this] { OnStart(); });
}

void Component::UpdateRunning() {
    const bool shouldRun = m_created && m_enabled && !m_retired && m_object->IsActiveInHierarchy();
    // The new state is stored before the hook runs, so a hook that calls SetEnabled compares
    // against the current state.
    if (std::exchange(m_running, shouldRun) == shouldRun) return;
    if (shouldRun) World::Current().Schedule(*this);
    Log::Guard([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(m_retired, true)) return;
    // With m_retired set, this can only switch off: OnDisable comes first, then the routines end,
    // then OnDestroy runs.
    UpdateRunning();
    StopAllRoutines();
    if (m_created) Log::Guard([this] { OnDestroy(); });
}
