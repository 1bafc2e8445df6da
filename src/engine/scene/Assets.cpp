/*
 * Finds files by name in an ordered list of folders, reads them, and shares what is loaded from
 * them. The first folder that has a name wins, so an earlier folder hides the same file in a later
 * one. FindOrLoad remembers each result by type and address through a weak reference, so callers
 * share one object while anybody holds it, and the next request after that loads it anew. The
 * folder list and the tables are shared without a lock, so calls must not overlap on several
 * threads.
 */
#include "engine/scene/Assets.h"

#include <algorithm>
#include <map>
#include <set>
#include <typeindex>

#include "engine/core/ScopeExit.h"

namespace {

using AssetKey = std::pair<std::type_index, std::string>;

/// Far beyond the largest model or sound, which are a few megabytes.
constexpr std::uintmax_t k_maxAssetBytes = 256 << 20;

std::vector<Path>& Folders() {
    static std::vector<Path> s_folders = [] {
        std::error_code ignored;
        // The program is expected one folder below the root that also has "share":
        // /opt/game/bin/run gives /opt/game/share. If the link cannot be read, the path is empty
        // and both folders become relative to the working directory.
        const Path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
        const Path share = program.parent_path().parent_path() / "share" / "featherfoot";
        return std::vector{share / "assets", share / "generated"};
    }();
    return s_folders;
}

// Weak, so that the table keeps nothing alive. An expired entry stays until the same key is loaded
// again and overwrites it.
std::map<AssetKey, std::weak_ptr<void>>& Loaded() {
    static std::map<AssetKey, std::weak_ptr<void>> s_loaded;
    return s_loaded;
}

/// The files directly in that folder, over all asset folders.
std::vector<Path> FilesIn(const Path& a_folder) {
    std::vector<Path> files;
    for (const Path& root : Folders()) {
        const auto folder = Files::JoinInside(root, a_folder.empty() ? "." : a_folder.string());
        if (!folder) continue;
        std::error_code ignored;
        // A root without this folder gives an empty iteration instead of an exception, so it adds
        // nothing.
        for (const auto& entry : std::filesystem::directory_iterator(*folder, ignored)) {
            if (entry.is_regular_file(ignored)) files.push_back(entry.path());
        }
    }
    return files;
}

}  // namespace

Assets::ExtraFolder::ExtraFolder(Path a_folder) : m_folder(std::move(a_folder)) {
    // At the front, so that its files hide those of the same name. An asset still in use keeps
    // coming from FindOrLoad as it was loaded before.
    Folders().insert(Folders().begin(), m_folder);
}

Assets::ExtraFolder::~ExtraFolder() {
    Folders().erase(std::ranges::find(Folders(), m_folder));
}

std::optional<Path> Assets::FindFile(std::string_view a_name) {
    for (const Path& folder : Folders()) {
        if (auto path = Files::JoinInside(folder, a_name); path && Files::Exists(*path)) return path;
    }
    return std::nullopt;
}

bool Assets::HasFolder(std::string_view a_name) {
    return !a_name.empty() && !FilesIn(a_name).empty();
}

std::string Assets::ReadFile(std::string_view a_name) {
    const auto path = FindFile(a_name);
    if (!path) throw DataError(Format("{0}: no such asset", a_name));
    auto bytes = Files::Read(*path, k_maxAssetBytes);
    if (!bytes) throw DataError(Format("{0}: cannot be read", a_name));
    return *std::move(bytes);
}

Json Assets::ReadJson(std::string_view a_name) {
    return Json::Parse(ReadFile(a_name), a_name);
}

std::vector<std::string> Assets::List(std::string_view a_folder, std::string_view a_ending) {
    std::set<std::string> addresses;
    for (const Path& file : FilesIn(a_folder)) {
        // The ending includes its dot, as extension() does. "tracks" with Lakeside.json gives
        // "tracks/Lakeside", and the set merges a file found in several roots.
        if (file.extension() == a_ending) addresses.insert(a_folder / file.stem());
    }
    return {addresses.begin(), addresses.end()};
}

bool Assets::Exists(std::string_view a_address) {
    // Most are read from ADDRESS.json, which is found without listing a folder.
    if (FindFile(std::string(a_address) + ".json")) return true;
    const Path address(a_address);
    return std::ranges::any_of(FilesIn(address.parent_path()),
                               [&](const Path& a_file) { return a_file.stem() == address.filename(); });
}

std::string Assets::ResourceAddress(std::string_view a_path) {
    return "resources/" + std::string(a_path);
}

Asset<void> Assets::FindOrLoad(const std::type_info& a_type, const std::string& a_address,
                               Asset<void> (*a_load)(const std::string&)) {
    static std::set<AssetKey> s_loading;

    // Normalised, so that "tracks/./Lakeside" and "tracks/Lakeside" share one entry.
    const AssetKey key{a_type, Path(a_address).lexically_normal()};
    if (const auto entry = Loaded().find(key); entry != Loaded().end()) {
        if (auto asset = entry->second.lock()) return asset;
    }
    // A key in the set is being loaded further up the stack. It is not in the table yet, so a
    // circle of references would otherwise recurse without end.
    if (!s_loading.insert(key).second) throw DataError(a_address + ": refers to itself");
    // Also runs when the loader throws, so a failed address can be tried again.
    const ScopeExit done([&key] { s_loading.erase(key); });
    Asset<void> asset = a_load(a_address);
    Loaded()[key] = asset;
    return asset;
}

std::vector<Assets::InUse> Assets::AllInUse() {
    std::vector<InUse> held;
    for (const auto& [key, reference] : Loaded()) {
        if (auto asset = reference.lock()) held.push_back({key.second, key.first, std::move(asset)});
    }
    return held;
}
