#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/RoutineRunner.h"

class Component;
class SceneObject;
class Scenes;
class WallClock;

/// The points of a frame at which engine systems work, in order. Physics comes once per fixed step.
enum class FramePhase { Input, Physics, Animation, Cameras, Layout, Render, Audio };

/// A world service that works at some points of every frame.
class System {
public:
    virtual ~System() = default;
    virtual void OnPhase(FramePhase a_phase) = 0;
};

/// All that runs: the scenes, their components and routines, the clock and the services. One exists at a time.
class World {
public:
    explicit World(const WallClock& a_wallClock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Throws when there is none.
    static World& Current();
    static bool Exists();

    /// The world's one T, made on first use and destroyed after the last object, newest first. State that is
    /// "process-wide" lives here instead of in a static, so that each test starts clean.
    template <class T>
    static T& Service() {
        if (T* service = FindService<T>()) return *service;
        return Current().Install<T>(std::make_shared<T>());
    }
    template <class T>
    static T* FindService() {
        return static_cast<T*>(Current().ServiceAt(SlotOf<T>()));
    }
    /// Chooses what stands behind an interface, in place of any earlier choice. A System is installed only once.
    template <class T>
    T& Install(std::type_identity_t<std::shared_ptr<T>> a_service) {
        T& service = *a_service;
        if constexpr (std::is_base_of_v<System, T>) m_systems.push_back(&service);
        SetService(SlotOf<T>(), std::move(a_service));
        return service;
    }

    /// Runs one frame that took this long.
    void Step(double a_realSeconds);
    /// Runs the action early in the next frame, after input.
    void PostToNextFrame(std::function<void()> a_action);

    void SetPaused(bool a_paused);
    bool IsPaused() const { return m_paused; }
    void SetFocused(bool a_focused);
    bool IsFocused() const { return m_focused; }
    /// Tells the components that the program ends: pause first, then quit. Only the first call counts.
    void SendQuit();
    bool IsQuitting() const { return m_quitting; }

    Clock& GetClock() { return m_clock; }
    const WallClock& GetWallClock() const { return m_wallClock; }
    Scenes& GetScenes() { return *m_scenes; }

private:
    friend class Component;
    friend class SceneObject;

    struct Doomed {
        Handle<SceneObject> object;
        Handle<Component> component;
        double time;
    };

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t s_slot = NewServiceSlot();
        return s_slot;
    }
    static std::size_t NewServiceSlot();
    void* ServiceAt(std::size_t a_slot) const {
        return a_slot < m_services.size() ? m_services[a_slot].get() : nullptr;
    }
    void SetService(std::size_t a_slot, std::shared_ptr<void> a_service);

    void Schedule(Component& a_component);
    void AdmitNewcomers();
    void RunHook(void (Component::*a_hook)());
    void RunSystems(FramePhase a_phase);
    void Broadcast(const std::function<void(Component&)>& a_hook);
    void DestroyDoomed();

    const WallClock& m_wallClock;
    Clock m_clock;
    RoutineRunner m_routines;
    std::unique_ptr<Scenes> m_scenes;
    std::vector<std::shared_ptr<void>> m_services;  ///< by slot
    std::vector<std::size_t> m_serviceOrder;        ///< slots, oldest first
    std::vector<System*> m_systems;
    std::vector<Handle<Component>> m_running;    ///< by execution order, then by when they were enabled
    std::vector<Handle<Component>> m_newcomers;  ///< enabled since the last hook ran
    std::vector<std::function<void()>> m_posted;
    std::vector<Doomed> m_doomed;
    bool m_paused = false;
    bool m_focused = true;
    bool m_quitting = false;
};
