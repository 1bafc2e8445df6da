#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Files.h"
#include "engine/core/data/TypeInfo.h"

/// Files, types and threads. A file operation that fails throws std::runtime_error.
namespace KelvoSystem {

bool FileExists(const Path& a_filename);
/// Always true; a file that is not there counts as deleted.
bool FileDelete(const Path& a_filename);
/// -1 when there is no such file.
std::int64_t FileGetSize(const Path& a_filename);
/// Fails for a file longer than a_maxBytes, or one that is no plain file.
std::string FileReadAllBytes(const Path& a_filename, std::uintmax_t a_maxBytes);
void FileWriteAllBytes(const Path& a_filename, std::string_view a_bytes);
/// Gives UTF-8, from a file in UTF-8 or in the encoding that its byte-order mark names.
std::string FileReadAllText(const Path& a_filename, std::uintmax_t a_maxBytes);
void FileWriteAllText(const Path& a_filename, std::string_view a_contents);
std::ifstream FileOpenStreamRead(const Path& a_filename);
/// Empties the file at once, so it is not for saves.
std::ofstream FileOpenStreamWrite(const Path& a_filename);

template <class T>
constexpr bool GetIsEnum() {
    return std::is_enum_v<T>;
}
template <class T>
constexpr bool GetIsPrimitive() {
    return std::is_arithmetic_v<T>;
}
/// Plain data that is copied bit by bit, as opposed to a class.
template <class T>
constexpr bool GetIsValueType() {
    return std::is_trivially_copyable_v<T>;
}
template <class T>
constexpr bool GetIsClass() {
    return std::is_class_v<T> && !GetIsValueType<T>();
}
inline bool IsAssignableFrom(const TypeInfo& a_first, const TypeInfo& a_second) {
    return a_second.IsA(a_first.Type());
}

/// A registered type, by a name that may carry a ", Version=..." part. Null for an empty name; throws
/// std::invalid_argument for an unknown one.
const TypeInfo* FindType(std::string_view a_fullName);

/// Any thread may ask.
bool IsMainThread();

}  // namespace KelvoSystem

/// The framework library's own identity.
namespace KelvoBundleInfo {

inline constexpr std::string_view productName = "KelvoPlatformDistribution";
inline constexpr std::string_view identifier = "com.kelvo.platform";
inline constexpr std::string_view version = "0.1";

}  // namespace KelvoBundleInfo
