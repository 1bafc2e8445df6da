#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

/// An object kept outside any scene to be copied; ADDRESS.json holds it (see ObjectReader.h), and it is named after
/// the file unless it says otherwise. Its components have their fields but get no hooks.
class Template {
public:
    explicit Template(std::unique_ptr<SceneObject> a_root) : m_root(std::move(a_root)) {}

    using Reader = std::unique_ptr<SceneObject> (*)(const std::string& a_address);

    static Asset<Template> Load(const std::string& a_address);
    /// Lets files with another ending stand in where there is no ADDRESS.json. Called while the program starts.
    static bool AddFormat(std::string a_ending, Reader a_reader);

    SceneObject& Root() const { return *m_root; }
    SceneObject& Instantiate(SceneObject* a_parent = nullptr) const { return m_root->Instantiate(a_parent); }

private:
    std::unique_ptr<SceneObject> m_root;
};
