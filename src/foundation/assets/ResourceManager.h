#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/assets/AssetLoader.h"

/// Loading from assets/resources by path, with a cache that keeps what it is asked to, found or not.
class ResourceManager {
public:
    template <class T>
    using OnComplete = AssetLoader::OnLoaded<T>;

    /// A new object with that component.
    template <class T>
    static T& Create(std::string a_name) {
        return SceneObject::Create(std::move(a_name)).AddComponent<T>();
    }

    /// A copy of the component's object, renamed unless the name is empty.
    template <class T>
    static T* Create(const T* a_original, std::string a_name) {
        if (!a_original) {
            Log::Error("Cannot create a clone of an instance if the original is null!");
            return nullptr;
        }
        T& copy = Instantiate(*a_original);
        if (!a_name.empty()) copy.Object().SetName(std::move(a_name));
        return &copy;
    }

    /// Null when there is none, or when the path is cached as another type.
    template <class T>
    static Asset<T> LoadResource(const std::string& a_path, bool a_cache) {
        if (a_path.empty()) return nullptr;
        if (const auto entry = Cache().find(a_path); entry != Cache().end()) {
            const auto* cached = std::any_cast<Asset<T>>(&entry->second);
            return cached ? *cached : nullptr;
        }
        Asset<T> asset = Assets::LoadResource<T>(a_path);
        if (a_cache) Cache().emplace(a_path, asset);
        return asset;
    }

    /// A cached path answers at once, any other in the next frame, and an empty one never.
    template <class T>
    static Routine LoadResourceAsync(std::string a_path, bool a_cache, OnComplete<T> a_onComplete = {}) {
        if (!a_path.empty()) {
            if (!Cache().contains(a_path)) co_await NextFrame();
            a_onComplete(LoadResource<T>(a_path, a_cache));
        }
        co_await NextFrame();
    }

    // All content ships with the game, so downloadable content is looked for among the resources.
    template <class T>
    static Asset<T> LoadResourceDLC(const std::string& a_path, bool a_cache) {
        return LoadResource<T>(a_path, a_cache);
    }
    /// Always answers, even for an empty path.
    template <class T>
    static Routine LoadResourceDLCAsync(std::string a_path, bool a_cache, OnComplete<T> a_onComplete = {}) {
        Asset<T> result;
        if (a_path.empty() || Cache().contains(a_path)) {
            result = LoadResource<T>(a_path, a_cache);
        } else {
            co_await LoadResourceAsync<T>(a_path, a_cache,
                                          [&result](Asset<T> a_asset) { result = std::move(a_asset); });
        }
        a_onComplete(result);
        co_await NextFrame();
    }
    static bool UnloadResourceDLC(const std::string& /*a_path*/, bool /*a_allObjects*/) { return false; }

    /// An asset is freed with its last reference, so nothing unused stays loaded either way.
    static void ClearCache(bool /*a_unloadUnusedAssets*/) { Cache().clear(); }

private:
    static std::map<std::string, std::any>& Cache() { return World::Service<ResourceManager>().m_cachedItems; }

    std::map<std::string, std::any> m_cachedItems;
};
