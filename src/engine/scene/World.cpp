/*
 * Runs the frame loop and owns what takes part in it. Step fixes the order of input, posted
 * actions, component hooks, routines, systems and destruction. Enabled components wait in
 * m_newcomers until AdmitNewcomers merges them into m_running ahead of the next hook. The lists
 * hold handles, so a component that dies in between reads as null instead of dangling.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace {

World* g_current = nullptr;

int OrderOf(const Handle<Component>& a_component) {
    return a_component->ExecutionOrder();
}

}  // namespace

World::World(const WallClock& a_wallClock) : m_wallClock(a_wallClock) {
    if (g_current) throw std::logic_error("a world already exists");
    // Scenes is built before g_current is set, so its constructor must not call World::Current().
    // If it throws, no half-made world is left behind as the current one.
    m_scenes = std::make_unique<Scenes>();
    g_current = this;
}

World::~World() {
    m_quitting = true;
    // Objects go first, while services and World::Current() still work for their hooks. The system
    // pointers are cleared before the services that own them are released.
    m_scenes->DestroyEverything();
    m_posted.clear();
    m_systems.clear();
    while (!m_serviceOrder.empty()) {
        const std::size_t slot = m_serviceOrder.back();
        m_serviceOrder.pop_back();
        // The slot is emptied before the destructor runs, so a service that looks itself up then
        // finds null. One first made during this loop joins m_serviceOrder and is destroyed by it
        // too.
        std::exchange(m_services[slot], nullptr).reset();
    }
    m_scenes.reset();
    g_current = nullptr;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("no world is running");
    return *g_current;
}

bool World::Exists() {
    return g_current != nullptr;
}

void World::Step(double a_realSeconds) {
    m_clock.BeginFrame(a_realSeconds);
    // Taken before the input systems run, so whatever they or these actions post waits for the
    // next frame.
    const auto posted = std::exchange(m_posted, {});
    RunSystems(FramePhase::Input);
    for (const auto& action : posted) Log::Guard(action);
    // May run several times in a frame or not at all, depending on the time the clock has
    // gathered.
    while (m_clock.NextFixedStep()) {
        RunHook(&Component::OnFixedUpdate);
        RunSystems(FramePhase::Physics);
        m_routines.Resume(Wait::Point::FixedStep);
    }
    RunHook(&Component::OnUpdate);
    m_routines.Resume(Wait::Point::NextFrame);
    RunSystems(FramePhase::Animation);
    RunHook(&Component::OnLateUpdate);
    for (const FramePhase phase : {FramePhase::Cameras, FramePhase::Layout, FramePhase::Render, FramePhase::Audio}) {
        RunSystems(phase);
    }
    m_routines.Resume(Wait::Point::EndOfFrame);
    DestroyDoomed();
}

void World::PostToNextFrame(std::function<void()> a_action) {
    m_posted.push_back(std::move(a_action));
}

void World::SetPaused(bool a_paused) {
    if (std::exchange(m_paused, a_paused) == a_paused) return;
    Broadcast([a_paused](Component& a_component) { a_component.OnPause(a_paused); });
}

void World::SetFocused(bool a_focused) {
    if (std::exchange(m_focused, a_focused) == a_focused) return;
    Broadcast([a_focused](Component& a_component) { a_component.OnFocus(a_focused); });
}

void World::SendQuit() {
    if (std::exchange(m_quitting, true)) return;
    SetPaused(true);
    Broadcast(&Component::OnQuit);
}

std::size_t World::NewServiceSlot() {
    // Counts across worlds: a type keeps its slot for the whole program, while each world fills
    // its own table.
    static std::size_t s_count = 0;
    return s_count++;
}

void World::SetService(std::size_t a_slot, std::shared_ptr<void> a_service) {
    if (a_slot >= m_services.size()) m_services.resize(a_slot + 1);
    // A replacement keeps the place of the service it replaces in the order of destruction.
    if (!m_services[a_slot]) m_serviceOrder.push_back(a_slot);
    // The old service dies with the parameter on return, when the new one is already in place.
    m_services[a_slot].swap(a_service);
}

void World::Schedule(Component& a_component) {
    // The flag prevents double entries when a component is disabled and enabled again before
    // hasLeft has dropped it.
    if (!std::exchange(a_component.m_scheduled, true)) m_newcomers.emplace_back(a_component);
}

void World::AdmitNewcomers() {
    const auto hasLeft = [](const Handle<Component>& a_handle) {
        Component* component = a_handle.Get();
        // Clearing the flag lets a component that was disabled be scheduled again later.
        if (component && !component->m_running) component->m_scheduled = false;
        return !component || !component->m_running;
    };
    std::erase_if(m_running, hasLeft);
    // A first-frame call may enable more components.
    while (!m_newcomers.empty()) {
        auto newcomers = std::exchange(m_newcomers, {});
        // Dead handles must go before the sort, because OrderOf dereferences them.
        std::erase_if(newcomers, hasLeft);
        std::ranges::stable_sort(newcomers, {}, OrderOf);
        const auto firstNew = m_running.insert(m_running.end(), newcomers.begin(), newcomers.end());
        // Equal orders keep the older first: running 0, 0, 5 with newcomers 5, 0 gives 0, 0, new
        // 0, 5, new 5.
        std::ranges::inplace_merge(m_running, firstNew, {}, OrderOf);
        for (const auto& component : newcomers) component->StartIfDue();
    }
}

void World::RunHook(void (Component::*a_hook)()) {
    AdmitNewcomers();
    // Components enabled by a hook go to m_newcomers, so enabling one does not disturb this loop.
    for (const auto& handle : m_running) {
        Component* component = handle.Get();
        if (!component) continue;
        component->StartIfDue();
        // Checked again because the first-frame call may have disabled the component.
        if (component->m_running) Log::Guard([=] { (component->*a_hook)(); });
    }
}

void World::RunSystems(FramePhase a_phase) {
    // By index: a system may bring another into being.
    for (std::size_t i = 0; i < m_systems.size(); ++i) Log::Guard([&] { m_systems[i]->OnPhase(a_phase); });
}

void World::Broadcast(const std::function<void(Component&)>& a_hook) {
    for (Component* component : m_scenes->FindComponents<Component>()) {
        if (component->m_created) Log::Guard([&] { a_hook(*component); });
    }
}

void World::DestroyDoomed() {
    const auto isDue = [this](const Doomed& a_doomed) { return a_doomed.time <= m_clock.Time(); };
    // By index: destruction hooks may doom more.
    for (std::size_t i = 0; i < m_doomed.size(); ++i) {
        // Copied, since a hook that dooms more may reallocate the vector.
        const Doomed doomed = m_doomed[i];
        if (!isDue(doomed)) continue;
        if (doomed.object) doomed.object->DestroyNow();
        if (doomed.component) doomed.component->Object().RemoveNow(*doomed.component);
    }
    std::erase_if(m_doomed, isDue);
}
