/*
 * Holds the steps of bundle loading that do not depend on the asset type: OpenBundle waits and
 * checks for the folder, then AddressInBundle finds the asset in it.
 */
#include "foundation/assets/AssetLoader.h"

namespace AssetLoader {

// The result goes through a_opened, which must outlive the waits; an unhandled loader kind leaves
// it unchanged.
Routine OpenBundle(std::string a_bundleName, BUNDLE_LOADER_API a_loaderAPI, bool a_loadAsync, bool& a_opened) {
    const bool byRequest = a_loaderAPI == BUNDLE_LOADER_API::WebRequest_API;
    if (!byRequest && a_loaderAPI != BUNDLE_LOADER_API::BundleFile_API) co_return;
    // A web request waits a frame whatever a_loadAsync says.
    if (byRequest || a_loadAsync) co_await NextFrame();
    a_opened = Assets::HasFolder(a_bundleName);
    if (a_opened) co_return;
    if (!byRequest) {
        Log::Error(a_loadAsync ? "Failed to load Assetbundle!" : "Failed To Load Assetbundle!");
    } else if (Assets::FindFile(a_bundleName)) {
        Log::Error("Failed To Load Assetbundle!");
    } else {
        Log::Info("file://{0}: not found", a_bundleName);
    }
}

std::optional<std::string> AddressInBundle(const std::string& a_bundleName, const std::string& a_assetName) {
    const auto address = Files::JoinInside(a_bundleName, a_assetName);
    if (!address || !Assets::Exists(address->string())) return std::nullopt;
    return *address;
}

}  // namespace AssetLoader
