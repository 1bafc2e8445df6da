#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/scene/Request.h"
#include "engine/scene/Scene.h"

/// The loaded scenes. A scene NAME is the file scenes/NAME.json: {"objects": [...]}, each as in ObjectReader.h.
class Scenes {
public:
    enum class Mode {
        Additive,
        AdditiveActive,  ///< and it becomes the active scene before its objects are created
        Single,          ///< and the other scenes are unloaded
    };

    Scenes();
    static Scenes& Current() { return World::Current().GetScenes(); }

    /// Logs why and gives null when it cannot be loaded.
    Scene* Load(const std::string& a_name, Mode a_mode = Mode::Additive);
    /// Reads the file in the next frame and creates its objects in the one after. A failure is also logged.
    std::shared_ptr<Request> LoadAsync(std::string a_name, Mode a_mode = Mode::Additive);
    /// The objects go at the end of this frame and the request ends in the next. It fails when no such scene is loaded.
    std::shared_ptr<Request> UnloadAsync(std::string_view a_name);

    Scene* Find(std::string_view a_name) const;
    /// Where new objects without a parent go: the chosen scene while it is loaded, else the oldest.
    Scene& Active() const;
    void SetActive(Scene& a_scene) { m_active = a_scene; }
    /// Moves the object to the top of a scene that is never unloaded.
    void KeepAcrossLoads(SceneObject& a_object);

    /// These search the active objects of every scene.
    SceneObject* FindObject(std::string_view a_name) const;
    template <class T>
    std::vector<T*> FindComponents(bool a_includeInactive = false) const {
        std::vector<T*> matches;
        for (const auto& scene : m_scenes) {
            if (!a_includeInactive && !scene->Root().IsActiveSelf()) continue;
            const auto found = scene->Root().GetComponentsInChildren<T>(a_includeInactive);
            matches.insert(matches.end(), found.begin(), found.end());
        }
        return matches;
    }
    template <class T>
    T* FindComponent() const {
        const auto matches = FindComponents<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    Multicast<Scene&> OnSceneLoaded;
    Multicast<const std::string&> OnSceneUnloaded;

private:
    friend class World;

    Scene& Add(std::unique_ptr<SceneObject> a_root, Mode a_mode);
    std::shared_ptr<Request> Unload(Scene& a_scene);
    void DestroyEverything();

    std::vector<std::unique_ptr<Scene>> m_scenes;  ///< the one that is never unloaded first
    Handle<Scene> m_active;
};
