#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"

/// Shared, read from a file, and freed with its last reference. In data it is written as its address, or in place.
template <class T>
using Asset = std::shared_ptr<T>;

/// Loading by address: a path below the asset folders, without the file's ending ("tracks/Lakeside").
///
/// A class with `static Asset<T> Load(const std::string& a_address)` loads itself, and throws DataError when it cannot.
/// Any other class is read from ADDRESS.json by its field list or Codec.
namespace Assets {

/// Makes a folder the first place to look for as long as this lives.
class ExtraFolder {
public:
    explicit ExtraFolder(Path a_folder);
    ~ExtraFolder();
    ExtraFolder(const ExtraFolder&) = delete;
    ExtraFolder& operator=(const ExtraFolder&) = delete;

private:
    Path m_folder;
};

/// These take a file's name with its ending. A name cannot lead out of the asset folders.
std::optional<Path> FindFile(std::string_view a_name);
/// Whether that folder holds any file.
bool HasFolder(std::string_view a_name);
/// Both throw DataError.
std::string ReadFile(std::string_view a_name);
Json ReadJson(std::string_view a_name);
/// The addresses of the files with that ending directly in a folder, sorted.
std::vector<std::string> List(std::string_view a_folder, std::string_view a_ending);

/// What is loaded by resource path lies in the folder "resources".
std::string ResourceAddress(std::string_view a_path);

/// The asset of that type and address that is still in use, else the loader's.
Asset<void> FindOrLoad(const std::type_info& a_type, const std::string& a_address,
                       Asset<void> (*a_load)(const std::string&));

struct InUse {
    std::string address;
    std::type_index type;
    Asset<void> asset;
};

/// Every asset that was loaded by address and is still held.
std::vector<InUse> AllInUse();

/// Throws DataError.
template <class T>
Asset<T> Require(const std::string& a_address) {
    using Plain = std::remove_const_t<T>;
    const auto load = [](const std::string& a_wanted) -> Asset<void> {
        if constexpr (requires {
                          { Plain::Load(a_wanted) } -> std::convertible_to<Asset<Plain>>;
                      }) {
            return Asset<Plain>(Plain::Load(a_wanted));
        } else {
            const Json json = ReadJson(a_wanted + ".json");
            auto asset = std::make_shared<Plain>();
            DataReader(json, a_wanted + ".json").ReadInto(*asset);
            return asset;
        }
    };
    return std::static_pointer_cast<T>(FindOrLoad(typeid(Plain), a_address, load));
}

/// Logs why and gives null when it cannot be loaded.
template <class T>
Asset<T> Load(const std::string& a_address) {
    try {
        return Require<T>(a_address);
    } catch (const DataError& error) {
        Log::Error("Assets: {0}", error.what());
        return nullptr;
    }
}

/// Whether any file has that address, whatever its ending.
bool Exists(std::string_view a_address);

/// Null, silently, when there is no such resource; one that is there but bad is logged.
template <class T>
Asset<T> LoadResource(std::string_view a_path) {
    const std::string address = ResourceAddress(a_path);
    return Exists(address) ? Load<T>(address) : nullptr;
}

}  // namespace Assets

template <class T>
struct Codec<Asset<T>> {
    static void Read(const DataReader& a_reader, Asset<T>& a_asset) {
        using Plain = std::remove_const_t<T>;
        if (a_reader.Value().IsNull()) return a_asset.reset();
        if constexpr (requires { sizeof(Codec<Plain>); } && std::is_default_constructible_v<Plain>) {
            if (!a_reader.Value().AsString()) {
                auto asset = std::make_shared<Plain>();
                a_reader.ReadInto(*asset);
                a_asset = std::move(asset);
                return;
            }
        }
        const std::string& address = a_reader.String();
        try {
            a_asset = Assets::Require<T>(address);
        } catch (const DataError& error) {
            a_reader.Fail(error.what());
        }
    }
};
