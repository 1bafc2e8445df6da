/*
 * Reads scene files into object trees, adds them to the world and takes them out again. Immediate
 * and deferred loads share two stages, ReadSceneFile and then Add. Unload marks the objects at
 * once but erases the scene in an action posted to the next frame, so a scene on its way out is
 * still in m_scenes meanwhile, and IsStaying tells it apart. Slot 0 holds the scene the
 * constructor makes; lookups by name and single-mode loads start at index 1 to pass it by.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/core/Memory.h"
#include "engine/scene/ObjectReader.h"

namespace {

/// A scene that has been read but not yet added to the world.
struct ReadResult {
    std::unique_ptr<SceneObject> root;
    std::string error;
};

ReadResult ReadSceneFile(const std::string& a_name) {
    const std::string file = "scenes/" + a_name + ".json";
    try {
        const Json json = Assets::ReadJson(file);
        return {.root = ReadScene(DataReader(json, file), a_name)};
    } catch (const DataError& error) {
        Log::Error("Scenes: {0}", error.what());
        return {.error = error.what()};
    }
}

bool IsStaying(const Scene& a_scene) {
    return !a_scene.Root().IsBeingDestroyed();
}

}  // namespace

Scenes::Scenes() {
    m_scenes.push_back(std::make_unique<Scene>(std::make_unique<SceneObject>("(kept)")));
    // This scene does not go through Add, so nothing calls Wake on it and the flag is set by hand.
    m_scenes.front()->Root().m_activeInHierarchy = true;
}

Scene* Scenes::Load(const std::string& a_name, Mode a_mode) {
    ReadResult read = ReadSceneFile(a_name);
    return read.root ? &Add(std::move(read.root), a_mode) : nullptr;
}

std::shared_ptr<Request> Scenes::LoadAsync(std::string a_name, Mode a_mode) {
    auto request = std::make_shared<Request>();
    World::Current().PostToNextFrame([this, request, name = std::move(a_name), a_mode] {
        // Shared because std::function needs a copyable callable, and a ReadResult with its
        // unique_ptr can only be moved.
        const auto read = std::make_shared<ReadResult>(ReadSceneFile(name));
        if (!read->root) return request->Finish(read->error);
        request->SetProgress(0.9f);
        // Step has already swapped out the list it is running, so an action posted from inside one
        // waits a further frame: called in frame 1, this reads in 2 and adds in 3.
        World::Current().PostToNextFrame([this, request, read, a_mode] {
            Add(std::move(read->root), a_mode);
            request->Finish();
        });
    });
    return request;
}

std::shared_ptr<Request> Scenes::UnloadAsync(std::string_view a_name) {
    if (Scene* scene = Find(a_name)) return Unload(*scene);
    auto request = std::make_shared<Request>();
    request->Finish(Format("the scene {0} is not loaded", a_name));
    return request;
}

Scene* Scenes::Find(std::string_view a_name) const {
    // Skipping scenes that are being unloaded lets a scene be unloaded and loaded again under the
    // same name at once. Among duplicates the oldest wins.
    const auto scene = std::find_if(m_scenes.begin() + 1, m_scenes.end(), [&](const auto& a_scene) {
        return a_scene->Name() == a_name && IsStaying(*a_scene);
    });
    return scene != m_scenes.end() ? scene->get() : nullptr;
}

Scene& Scenes::Active() const {
    if (m_active && IsStaying(*m_active)) return *m_active;
    const auto oldest =
        std::find_if(m_scenes.begin() + 1, m_scenes.end(), [](const auto& a_scene) { return IsStaying(*a_scene); });
    return oldest != m_scenes.end() ? **oldest : *m_scenes.front();
}

void Scenes::KeepAcrossLoads(SceneObject& a_object) {
    a_object.SetParent(&m_scenes.front()->Root());
}

SceneObject* Scenes::FindObject(std::string_view a_name) const {
    for (const Transform* transform : FindComponents<Transform>()) {
        if (transform->Name() == a_name && !transform->Object().m_scene) return &transform->Object();
    }
    return nullptr;
}

Scene& Scenes::Add(std::unique_ptr<SceneObject> a_root, Mode a_mode) {
    for (std::size_t i = 1; a_mode == Mode::Single && i < m_scenes.size(); ++i) {
        // The new scene is not in the list yet, so it cannot be caught here. One already being
        // unloaded must be skipped, as a second posted action would use its pointer after the
        // first had erased it.
        if (IsStaying(*m_scenes[i])) Unload(*m_scenes[i]);
    }
    Scene& scene = *m_scenes.emplace_back(std::make_unique<Scene>(std::move(a_root)));
    // Single takes this branch as well as AdditiveActive. It comes before Wake so that objects
    // which hooks create without a parent land in the new scene.
    if (a_mode != Mode::Additive) m_active = scene;
    scene.Wake();
    Log::Guard([&] { OnSceneLoaded(scene); });
    // What reading the scene needed for a while, and what it replaced, is free now.
    Memory::ReturnFreed();
    return scene;
}

std::shared_ptr<Request> Scenes::Unload(Scene& a_scene) {
    auto request = std::make_shared<Request>();
    a_scene.Root().Destroy();
    for (const auto& object : a_scene.Root().Children()) object->Destroy();
    // The name is copied because the listeners get it after the scene itself has been erased.
    World::Current().PostToNextFrame([this, request, scene = &a_scene, name = a_scene.Name()] {
        scene->Root().DestroyNow();
        // Matched by address, since another scene of the same name may have been loaded in the
        // meantime.
        std::erase_if(m_scenes, [scene](const auto& a_loaded) { return a_loaded.get() == scene; });
        Log::Guard([&] { OnSceneUnloaded(name); });
        // After the listeners, so that what they let go of goes back too.
        Memory::ReturnFreed();
        request->Finish();
    });
    return request;
}

void Scenes::DestroyEverything() {
    // Newest first, so the services that are kept across loads outlive their users.
    for (std::size_t i = m_scenes.size(); i-- > 0;) m_scenes[i]->Root().DestroyNow();
    // Slot 0 must stay, because Find and Active count on it for as long as this object lives.
    m_scenes.resize(1);
    m_scenes.front()->Root().m_children.clear();
}
