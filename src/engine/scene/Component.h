#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/data/Fields.h"
#include "engine/scene/Assets.h"
#include "engine/scene/References.h"
#include "engine/scene/RoutineRunner.h"

class SceneObject;
class Transform;

/// Behaviour attached to a scene object. Its constructor only sets defaults: the object and the authored fields are
/// there from OnCreate on. Include "engine/scene/SceneObject.h" to use the searches.
class Component : public Trackable {
public:
    static void Describe(Fields<Component>& a_fields);

    SceneObject& Object() const { return *m_object; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    const TypeInfo& Type() const { return *m_type; }
    /// The address that Type()'s fields and methods take.
    void* Self() { return dynamic_cast<void*>(this); }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool a_enabled);
    /// Enabled, on an object that is active in a scene: between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_running; }
    /// OnCreate has run, and OnDestroy has not.
    bool IsCreated() const { return m_created && !m_retired; }
    /// Removes this from its object at the end of the frame.
    void Destroy();

    /// Runs it at once up to its first wait. It survives disabling, and ends when the object is deactivated or this is
    /// destroyed. On an inactive object it is logged and does not start.
    RoutineHandle StartRoutine(Routine a_routine);
    void StopAllRoutines();

    /// Shorthands for SceneObject's searches.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool a_includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool a_includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool a_includeInactive = false) const;

    /// Lower numbers get each hook sooner. Constant for a class.
    virtual int ExecutionOrder() const { return 0; }
    /// Call after writing a field through Type(), as an animation does, so that the component can catch up.
    virtual void OnFieldsChanged() {}

protected:
    /// Once, when the object is first active in a scene, enabled or not. Components that become active together are all
    /// created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// The first-frame call: once, before the first update of any kind.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran. Whatever is destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    // These reach every created component on an active object, enabled or not.
    virtual void OnPause(bool /*a_paused*/) {}
    virtual void OnFocus(bool /*a_focused*/) {}
    virtual void OnQuit() {}

    // These reach every created component.
    /// This object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed or reordered.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class World;

    void CreateIfDue();
    void StartIfDue();
    /// Sends OnEnable or OnDisable if the state calls for it.
    void UpdateRunning();
    void Retire();

    SceneObject* m_object = nullptr;
    const TypeInfo* m_type = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_running = false;
    bool m_scheduled = false;  ///< in one of the world's update lists
    bool m_retired = false;
    bool m_hasRoutines = false;
};
