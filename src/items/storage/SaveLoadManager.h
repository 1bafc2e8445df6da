#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/data/Fields.h"

/// Reads and writes the item system's files. A failure is logged, never thrown.
namespace KelvoItemSystem::SaveLoadManager {

inline constexpr std::string_view folder = "/Data/";
inline constexpr std::string_view suffix = "_Config";
inline constexpr std::string_view fileExtension = ".kgd";
/// The inventory and its kin are a few kilobytes.
inline constexpr std::uintmax_t k_maxFileBytes = 4 << 20;

enum class LoadResult { Loaded, Missing, Damaged, NoKey };

/// Throws DataError for a name that would lead out of the folder.
Path FilePath(std::string_view a_name);

bool SaveFile(std::string_view a_name, std::string_view a_json, bool a_encrypt);
template <Described T>
bool SaveFile(std::string_view a_name, const T& a_record, bool a_encrypt) {
    return SaveFile(a_name, ToJson(a_record).Dump(4), a_encrypt);
}

/// Hands the file's text to the parser, which throws DataError to reject it.
LoadResult Load(std::string_view a_name, bool a_encrypted, const std::function<void(const std::string&)>& a_parse);
template <Described T>
LoadResult LoadInto(std::optional<T>& a_record, std::string_view a_name, bool a_encrypted) {
    return Load(a_name, a_encrypted, [&](const std::string& a_text) {
        a_record = FromJson<T>(Json::Parse(a_text, a_name), std::string(a_name), {.ignoreUnknownMembers = true});
    });
}

std::optional<std::string> LoadFile(std::string_view a_name, bool a_encrypted);
template <Described T>
std::optional<T> LoadFile(std::string_view a_name, bool a_encrypted) {
    std::optional<T> record;
    LoadInto(record, a_name, a_encrypted);
    return record;
}

}  // namespace KelvoItemSystem::SaveLoadManager
