/*
 * Keeps the object tree, its ownership and its active flags, and sends component hooks when they
 * change. Structural changes go through Link and Unlink, which run no hooks; Adopt and MoveUnder
 * add the flag update and the notifications around them. UpdateActivity settles the flags of the
 * whole tree before it runs a hook, so hooks see a consistent state. Loops that run hooks go by
 * index or over a gathered list, because a hook may change the containers.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

SceneObject::SceneObject(std::string a_name) : m_name(std::move(a_name)) {
    m_transform = &AddComponent<Transform>();
}

SceneObject::~SceneObject() {
    // Destructors further down must not find a half-destroyed neighbour through a handle.
    Expire();
    for (const auto& component : m_components) component->Expire();
}

SceneObject& SceneObject::Create(std::string a_name, SceneObject* a_parent) {
    return ParentOrActiveScene(a_parent).Adopt(std::make_unique<SceneObject>(std::move(a_name)));
}

SceneObject& SceneObject::Instantiate(SceneObject* a_parent) const {
    return ParentOrActiveScene(a_parent).Adopt(NamedClone());
}

SceneObject& SceneObject::Instantiate(Vec3 a_position, Quat a_rotation, SceneObject* a_parent) const {
    SceneObject& parent = ParentOrActiveScene(a_parent);
    auto copy = NamedClone();
    // Placed before Adopt, which may run creation hooks. The position and rotation are turned into
    // the parent's space here; the scale stays local, so the parent's scale still applies.
    copy->m_transform->SetLocalPosition(parent.m_transform->InverseTransformPoint(a_position));
    copy->m_transform->SetLocalRotation(glm::conjugate(parent.m_transform->Rotation()) * a_rotation);
    return parent.Adopt(std::move(copy));
}

void SceneObject::Destroy(float a_delay) {
    if (!GetScene()) return Log::Error("SceneObject: {0} is in no scene and cannot be destroyed", FullName());
    // A delayed call does not mark the object yet, and it cannot take back an earlier immediate
    // one. With scaled time 12 and a delay of 2.5 the entry falls due at 14.5; without a delay its
    // time is 0.
    m_doomed = m_doomed || a_delay <= 0.0f;
    World::Current().m_doomed.push_back({.object = this, .time = a_delay > 0.0f ? Time::Scaled() + a_delay : 0.0});
}

bool SceneObject::IsBeingDestroyed() const {
    return m_doomed || (m_parent && m_parent->IsBeingDestroyed());
}

std::string SceneObject::FullName() const {
    // Parent() hides the scene's root, so the root's name is not part of the result.
    return Parent() ? Parent()->FullName() + '/' + m_name : m_name;
}

Scene* SceneObject::GetScene() const {
    // Climbs by m_parent rather than Parent(), since only the hidden root holds the scene.
    return m_parent ? m_parent->GetScene() : m_scene;
}

void SceneObject::SetActive(bool a_active) {
    if (std::exchange(m_activeSelf, a_active) != a_active) UpdateActivity();
}

void SceneObject::SetParent(SceneObject* a_parent, bool a_keepWorldPlacement) {
    Scene* scene = GetScene();
    // Both ends must be in a scene, and the target may not be this object or lie below it, which
    // would close a loop of owners.
    if (!scene || (a_parent && (!a_parent->GetScene() || a_parent->IsWithin(*this)))) {
        return Log::Error("SceneObject: {0} cannot be moved there", FullName());
    }
    SceneObject& parent = a_parent ? *a_parent : scene->Root();
    if (&parent == m_parent) return;
    if (a_keepWorldPlacement) {
        const Transform& above = *parent.m_transform;
        const Vec3 parentScale = above.WorldScale();
        const Vec3 position = above.InverseTransformPoint(m_transform->Position());
        const Quat rotation = glm::conjugate(above.Rotation()) * m_transform->Rotation();
        // With a zero on one axis the division has no usable result, so the local scale is left
        // alone. Otherwise a world scale of 3 under a parent scale of 2 becomes a local 1.5.
        if (parentScale.x * parentScale.y * parentScale.z != 0.0f) {
            m_transform->SetLocalScale(m_transform->WorldScale() / parentScale);
        }
        m_transform->SetLocalPosition(position);
        m_transform->SetLocalRotation(rotation);
    }
    MoveUnder(parent);
}

bool SceneObject::IsWithin(const SceneObject& a_ancestor) const {
    return this == &a_ancestor || (m_parent && m_parent->IsWithin(a_ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view a_path) const {
    const auto slash = a_path.find('/');
    // The first child of that name is the only one followed: if it lacks the rest of the path, a
    // later namesake is not tried.
    const auto child = std::ranges::find(m_children, a_path.substr(0, slash), &SceneObject::m_name);
    if (child == m_children.end()) return nullptr;
    return slash == std::string_view::npos ? child->get() : (*child)->FindChild(a_path.substr(slash + 1));
}

int SceneObject::SiblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int a_index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(a_index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // Rotating shifts the objects in between by one place. In A B C D, moving A to 2 gives B C A
    // D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    m_parent->Notify(&Component::OnChildrenChanged);
}

Component& SceneObject::AddComponent(const TypeInfo& a_type) {
    auto owned = a_type.Create<Component>();
    if (!owned) throw std::logic_error(a_type.Name() + " is abstract, or its field list does not name its Base");
    Component& component = *m_components.emplace_back(std::move(owned));
    // The owner and type are set before the calls below, which can run hooks that rely on them.
    component.m_object = this;
    component.m_type = &a_type;
    component.CreateIfDue();
    component.UpdateRunning();
    return component;
}

Component* SceneObject::GetComponent(std::string_view a_typeName) const {
    const TypeInfo* registered = TypeRegistry::Find(a_typeName);
    const auto match = std::ranges::find_if(m_components, [&](const auto& a_component) {
        // A registered name also matches derived classes; an unregistered one must equal the
        // component's own type name.
        return registered ? a_component->Type().IsA(registered->Type()) : a_component->Type().Name() == a_typeName;
    });
    return match != m_components.end() ? match->get() : nullptr;
}

std::unique_ptr<SceneObject> SceneObject::Clone() const {
    // Two passes: the first creates all the copies and maps originals to them, so the second can
    // redirect a handle to an object that comes later in the tree. Handles to things outside the
    // tree keep their target.
    Remapping remapping;
    auto copy = CloneStructure(remapping);
    CopyFieldsTo(*copy, remapping);
    return copy;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> a_child) {
    SceneObject& child = *a_child;
    Link(std::move(a_child));
    child.UpdateActivity();
    Notify(&Component::OnChildrenChanged);
    return child;
}

SceneObject& SceneObject::ParentOrActiveScene(SceneObject* a_parent) {
    return a_parent ? *a_parent : Scenes::Current().Active().Root();
}

std::unique_ptr<SceneObject> SceneObject::NamedClone() const {
    auto copy = Clone();
    copy->m_name += "(Clone)";
    return copy;
}

std::unique_ptr<SceneObject> SceneObject::CloneStructure(Remapping& a_remapping) const {
    auto copy = std::make_unique<SceneObject>(m_name);
    copy->m_layer = m_layer;
    copy->m_activeSelf = m_activeSelf;
    a_remapping[this] = copy.get();
    for (const auto& component : m_components) {
        const bool isTransform = component.get() == m_transform;
        // The constructor has already made the copy's transform, so adding one here would give it
        // two and break the pairing by index in CopyFieldsTo.
        a_remapping[component.get()] = isTransform ? copy->m_transform : &copy->AddComponent(component->Type());
    }
    for (const auto& child : m_children) copy->Link(child->CloneStructure(a_remapping));
    return copy;
}

void SceneObject::CopyFieldsTo(SceneObject& a_copy, const Remapping& a_remapping) const {
    // Relies on the copy having the same components and children in the same order, as
    // CloneStructure leaves them.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        m_components[i]->Type().Copy(m_components[i]->Self(), a_copy.m_components[i]->Self(), a_remapping);
    }
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->CopyFieldsTo(*a_copy.m_children[i], a_remapping);
}

void SceneObject::Link(std::unique_ptr<SceneObject> a_child) {
    a_child->m_parent = this;
    // World placement depends on the parent, so what was worked out under the old one no longer
    // holds.
    a_child->m_transform->Invalidate();
    m_children.push_back(std::move(a_child));
}

// Hands ownership to the caller. Needs a parent, and leaves the active flags as they were.
std::unique_ptr<SceneObject> SceneObject::Unlink() {
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    auto self = std::move(*place);
    std::exchange(m_parent, nullptr)->m_children.erase(place);
    return self;
}

void SceneObject::MoveUnder(SceneObject& a_parent) {
    // Taken first, because Unlink clears m_parent.
    SceneObject& oldParent = *m_parent;
    a_parent.Link(Unlink());
    VisitTree(true, [](SceneObject& a_object) { a_object.Notify(&Component::OnParentChanged); });
    UpdateActivity();
    oldParent.Notify(&Component::OnChildrenChanged);
    a_parent.Notify(&Component::OnChildrenChanged);
}

void SceneObject::Notify(void (Component::*a_hook)()) {
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component& component = *m_components[i];
        if (component.m_created && !component.m_retired) Log::Guard([&] { (component.*a_hook)(); });
    }
}

void SceneObject::UpdateActivity() {
    std::vector<Component*> changed;
    UpdateActiveFlags(changed);
    // Stable, so components of equal order keep tree order, parents before children.
    std::ranges::stable_sort(changed, {}, &Component::ExecutionOrder);
    for (Component* component : changed) {
        // The flag is read afresh, since a hook earlier in this loop may have switched the object
        // again.
        if (!component->m_object->m_activeInHierarchy) component->StopAllRoutines();
        component->CreateIfDue();
    }
    // A separate loop, so that the creation step is over for the whole list before a component is
    // started or stopped.
    for (Component* component : changed) component->UpdateRunning();
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& a_changed) {
    // Without a parent only a scene's hidden root can be active, which keeps templates asleep.
    const bool active = m_activeSelf && (m_parent ? m_parent->m_activeInHierarchy : m_scene != nullptr);
    // The flags below depend on this one, so if it is unchanged the subtree needs no visit.
    if (std::exchange(m_activeInHierarchy, active) == active) return;
    AppendComponents(a_changed);
    for (const auto& child : m_children) child->UpdateActiveFlags(a_changed);
}

void SceneObject::DestroyNow() {
    m_doomed = true;
    SetActive(false);
    for (Component* component : GetComponentsInChildren<Component>(true)) {
        // An earlier hook may have moved this part of the tree to safety.
        if (component->m_object->IsWithin(*this)) component->Retire();
    }
    // A scene's hidden root has no parent to unlink it from; its Scene owns it.
    if (!m_parent) return;
    // Read after the hooks, which may have moved this object, and before the reset, which destroys
    // it.
    SceneObject& parent = *m_parent;
    Unlink().reset();
    parent.Notify(&Component::OnChildrenChanged);
}

void SceneObject::RemoveNow(Component& a_component) {
    a_component.Retire();
    a_component.Expire();
    // Looked up after Retire, whose hooks may have changed the list.
    const auto place = std::ranges::find(m_components, &a_component, &std::unique_ptr<Component>::get);
    // Held until the function returns, so the destructor runs when the list no longer contains the
    // component.
    const auto removed = std::move(*place);
    m_components.erase(place);
}
