#pragma once

#include <string>

#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

/// A copy, at the origin, of the resource that is named after a service with the suffix that suits this device best;
/// null when there is none.
SceneObject* InstantiateServiceTemplate(const std::string& a_typeName);

/// The base of a service that is a component, exists once and survives scene loads: `class Shop : public
/// KelvoSingleton<Shop>`. Its settings come from the template assets/resources/Shop.json, if there is one.
template <class T>
class KelvoSingleton : public Component {
public:
    /// Finds the service in the scenes or creates it, but creates it only once: null after it has been destroyed.
    static T* Get() {
        State& state = GetState();
        if (state.g_instance) return state.g_instance.Get();
        T* instance = FindInScenes();
        const bool mayCreate = std::exchange(state.g_bLazyCreate, false);
        if (!instance && mayCreate) instance = &Make();
        if (instance) instance->SetInstance();
        return state.g_instance.Get();
    }

    /// As Get, but creates the service again if need be.
    static T* Create() {
        if (!Exists()) SetLazyCreate(true);
        return Get();
    }

    static void Destroy() {
        State& state = GetState();
        if (T* instance = std::exchange(state.g_instance, nullptr).Get()) instance->Object().Destroy();
        state.g_bLazyCreate = false;
    }

    /// Never creates the service.
    static bool Exists() { return World::Exists() && GetState().g_instance; }
    static bool LazyCreate() { return GetState().g_bLazyCreate; }
    static void SetLazyCreate(bool a_lazyCreate) { GetState().g_bLazyCreate = a_lazyCreate; }

    /// Makes this the service, unless there is one.
    void SetInstance() {
        if (Exists()) return;
        GetState().g_instance = static_cast<T*>(this);
        Object().SetName(TypeName<T>());
        Scenes::Current().KeepAcrossLoads(Object());
    }

private:
    struct State {
        Handle<T> g_instance;
        bool g_bLazyCreate = true;
    };

    static State& GetState() { return World::Service<State>(); }

    static T* FindInScenes() {
        for (T* candidate : Scenes::Current().FindComponents<T>()) {
            if (!candidate->Object().IsBeingDestroyed()) return candidate;
        }
        return nullptr;
    }

    static T& Make() {
        const SceneObject* copy = InstantiateServiceTemplate(TypeName<T>());
        T* configured = copy ? copy->GetComponent<T>() : nullptr;
        return configured ? *configured : SceneObject::Create(TypeName<T>()).template AddComponent<T>();
    }
};
