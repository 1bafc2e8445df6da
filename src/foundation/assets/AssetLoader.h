#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/scene/Request.h"

/// Loading by address, with a callback. A bundle is a folder of the assets, and holds what lies in it.
namespace AssetLoader {

NAMED_ENUM(BUNDLE_LOADER_API, BundleFile_API, WebRequest_API, Addressable_API);

/// Keeps its asset loaded until it is released or dropped.
template <class T>
using LoadHandle = std::shared_ptr<AssetRequest<T>>;
template <class T>
using OnLoaded = std::type_identity_t<Callback<Asset<T>>>;

/// The callback comes in the next frame. A failure is logged, and the callback gets null.
template <class T>
LoadHandle<T> LoadAddressableAsset(const std::string& a_assetKey, OnLoaded<T> a_onAssetLoaded = {}) {
    LoadHandle<T> handle = Assets::LoadAsync<T>(a_assetKey);
    handle->WhenDone([request = handle.get(), a_assetKey, a_onAssetLoaded] {
        if (request->Failed()) Log::Error("AssetLoader: could not load \"{0}\": {1}", a_assetKey, request->Error());
        a_onAssetLoaded(request->asset);
    });
    return handle;
}

/// Gives up an asset or a load handle. The asset is freed when nothing else holds it.
template <class T>
void ReleaseAddressableAsset(std::shared_ptr<T>& a_loaded) {
    a_loaded.reset();
}

/// A step of LoadBundle: waits as that loader does, and logs why when the bundle cannot be opened.
Routine OpenBundle(std::string a_bundleName, BUNDLE_LOADER_API a_loaderAPI, bool a_loadAsync, bool& a_opened);
/// Nothing when the bundle does not hold it.
std::optional<std::string> AddressInBundle(const std::string& a_bundleName, const std::string& a_assetName);

/// The callback gets null when the bundle lacks the asset, and is not called when there is no such bundle.
template <class T>
Routine LoadBundle(std::string a_assetName, std::string a_bundleName, BUNDLE_LOADER_API a_loaderAPI, bool a_loadAsync,
                   OnLoaded<T> a_onAssetLoaded) {
    if (a_loaderAPI == BUNDLE_LOADER_API::Addressable_API) {
        LoadAddressableAsset<T>(a_assetName, std::move(a_onAssetLoaded));
        co_return;
    }
    bool opened = false;
    co_await OpenBundle(a_bundleName, a_loaderAPI, a_loadAsync, opened);
    if (!opened) co_return;
    const bool loadsLater = a_loadAsync && a_loaderAPI == BUNDLE_LOADER_API::BundleFile_API;
    if (loadsLater) co_await NextFrame();
    const auto address = AddressInBundle(a_bundleName, a_assetName);
    a_onAssetLoaded(address ? Assets::Load<T>(*address) : nullptr);
    if (!loadsLater) co_await NextFrame();
}

}  // namespace AssetLoader
