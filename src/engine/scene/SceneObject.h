#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class Scene;

/// A named node of a scene or a template, which owns its components and children.
/// Nothing is freed before the end of the frame, so a plain pointer is good until then; keep a Handle for longer.
class SceneObject final : public Trackable {
public:
    /// Outside any scene, where no hook runs. Create makes one in a scene.
    explicit SceneObject(std::string a_name);
    ~SceneObject() override;

    /// Under the parent, or without one at the top of the active scene.
    static SceneObject& Create(std::string a_name, SceneObject* a_parent = nullptr);
    /// A copy named "NAME(Clone)" with the same local placement. References to what was copied along point at the
    /// copies.
    SceneObject& Instantiate(SceneObject* a_parent = nullptr) const;
    /// The same at a place in the world, which its creation hooks already see.
    SceneObject& Instantiate(Vec3 a_position, Quat a_rotation, SceneObject* a_parent = nullptr) const;
    /// Takes effect at the end of the frame in which the delay (scaled seconds) runs out.
    void Destroy(float a_delay = 0.0f);
    /// Whether this or an object above it goes at the end of this frame.
    bool IsBeingDestroyed() const;

    const std::string& Name() const { return m_name; }
    void SetName(std::string a_name) { m_name = std::move(a_name); }
    /// The names from the top down, joined by "/".
    std::string FullName() const;
    int Layer() const { return m_layer; }
    void SetLayer(int a_layer) { m_layer = a_layer; }
    Transform& GetTransform() const { return *m_transform; }
    /// Null in a template.
    Scene* GetScene() const;

    bool IsActiveSelf() const { return m_activeSelf; }
    /// Never true in a template.
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool a_active);

    /// Null at the top of a scene or template.
    SceneObject* Parent() const { return m_parent && !m_parent->m_scene ? m_parent : nullptr; }
    /// Makes this the parent's last child; null moves it to the top of its scene.
    void SetParent(SceneObject* a_parent, bool a_keepWorldPlacement = true);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& a_ancestor) const;
    /// Do not add, move or reorder children while walking this.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return m_children; }
    /// By a path of direct children: "Body/Wheel".
    SceneObject* FindChild(std::string_view a_path) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int a_index);

    /// This object, then each child's tree. Inactive objects below this one are left out unless asked for.
    template <class Visitor>
    void VisitTree(bool a_includeInactive, Visitor&& a_visit) {
        a_visit(*this);
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            if (a_includeInactive || m_children[i]->m_activeSelf) m_children[i]->VisitTree(a_includeInactive, a_visit);
        }
    }

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& a_type);
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }
    /// By the name of its class or a base.
    Component* GetComponent(std::string_view a_typeName) const;

    // T is a component class or an interface. The searches start with this object itself.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// The first component of that type, when it is enabled on an active object.
    template <class T>
    T* GetRunningComponent() const {
        T* component = GetComponent<T>();
        return component && component->IsActiveAndEnabled() ? component : nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        AppendComponents(matches);
        return matches;
    }
    template <class T>
    T* GetComponentInParent(bool a_includeInactive = false) const {
        for (const SceneObject* object = this; object; object = object->Parent()) {
            if (!a_includeInactive && object != this && !object->m_activeSelf) continue;
            if (T* match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool a_includeInactive = false) const {
        if (T* match = GetComponent<T>()) return match;
        for (const auto& child : m_children) {
            if (!a_includeInactive && !child->m_activeSelf) continue;
            if (T* match = child->GetComponentInChildren<T>(a_includeInactive)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool a_includeInactive = false) {
        std::vector<T*> matches;
        VisitTree(a_includeInactive, [&matches](SceneObject& a_object) { a_object.AppendComponents(matches); });
        return matches;
    }

    /// A copy outside any scene, under the same name.
    std::unique_ptr<SceneObject> Clone() const;
    /// Makes an object from outside any scene the last child, and wakes it if this is active.
    SceneObject& Adopt(std::unique_ptr<SceneObject> a_child);

private:
    friend class Scene;
    friend class Scenes;
    friend class World;

    template <class T>
    void AppendComponents(std::vector<T*>& a_matches) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) a_matches.push_back(match);
        }
    }

    static SceneObject& ParentOrActiveScene(SceneObject* a_parent);
    std::unique_ptr<SceneObject> NamedClone() const;
    std::unique_ptr<SceneObject> CloneStructure(Remapping& a_remapping) const;
    void CopyFieldsTo(SceneObject& a_copy, const Remapping& a_remapping) const;

    void Link(std::unique_ptr<SceneObject> a_child);
    std::unique_ptr<SceneObject> Unlink();
    void MoveUnder(SceneObject& a_parent);
    void Notify(void (Component::*a_hook)());
    /// Brings the tree's active flags up to date, then sends the hooks that follow from them.
    void UpdateActivity();
    void UpdateActiveFlags(std::vector<Component*>& a_changed);
    void DestroyNow();
    void RemoveNow(Component& a_component);

    std::string m_name;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_doomed = false;
    SceneObject* m_parent = nullptr;  ///< for a top object, its scene's hidden root
    Scene* m_scene = nullptr;         ///< set on that hidden root only
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;  ///< the transform first
    std::vector<std::unique_ptr<SceneObject>> m_children;
};

/// Copies the component's object and gives the copy's matching component.
template <std::derived_from<Component> T>
T& Instantiate(const T& a_original, SceneObject* a_parent = nullptr) {
    const SceneObject& original = a_original.Object();
    const auto components = original.Components();
    const auto index =
        std::ranges::find(components, &a_original, &std::unique_ptr<Component>::get) - components.begin();
    return static_cast<T&>(*original.Instantiate(a_parent).Components()[index]);
}

template <class T>
T* Component::GetComponent() const {
    return m_object->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInParent(bool a_includeInactive) const {
    return m_object->GetComponentInParent<T>(a_includeInactive);
}

template <class T>
T* Component::GetComponentInChildren(bool a_includeInactive) const {
    return m_object->GetComponentInChildren<T>(a_includeInactive);
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool a_includeInactive) const {
    return m_object->GetComponentsInChildren<T>(a_includeInactive);
}
