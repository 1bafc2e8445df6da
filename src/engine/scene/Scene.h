#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

/// A set of objects that are loaded and unloaded together.
class Scene final : public Trackable {
public:
    /// Takes the children of a_root as its top objects. They sleep until Wake.
    explicit Scene(std::unique_ptr<SceneObject> a_root) : m_root(std::move(a_root)) { m_root->m_scene = this; }

    const std::string& Name() const { return m_root->Name(); }
    /// The hidden object whose children are the scene's top objects.
    SceneObject& Root() const { return *m_root; }
    void Wake() { m_root->UpdateActivity(); }

private:
    std::unique_ptr<SceneObject> m_root;
};
