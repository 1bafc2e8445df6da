/*
 * Wraps file access, type lookup and the main-thread check in plain functions. Failed file results
 * become exceptions, through Require or a direct throw. The text functions sit on top of the byte
 * functions, so size limits and errors are handled there.
 */
#include "foundation/core/KelvoSystem.h"

#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/data/Fields.h"
#include "foundation/utilities/Unicode.h"

namespace KelvoSystem {

namespace {

// Set during static initialisation, so that has to run on the main thread for IsMainThread to be
// right.
const std::thread::id k_mainThreadId = std::this_thread::get_id();

void Require(const Files::Result& a_result) {
    if (!a_result) throw std::runtime_error(a_result.error);
}

template <class Stream>
Stream Open(const Path& a_filename) {
    Stream stream(a_filename, std::ios::binary);
    if (!stream) throw std::runtime_error(a_filename.string() + ": cannot be opened");
    return stream;
}

std::string FromUtf16Bytes(std::string_view a_bytes, bool a_bigEndian) {
    std::u16string units;
    // An odd last byte is ignored. The bytes 41 00 give 0x0041 little-endian and 0x4100
    // big-endian; the unsigned casts keep bytes from 0x80 up from being sign-extended.
    for (std::size_t i = 0; i + 1 < a_bytes.size(); i += 2) {
        const auto first = static_cast<std::uint8_t>(a_bytes[i]);
        const auto second = static_cast<std::uint8_t>(a_bytes[i + 1]);
        units += static_cast<char16_t>(a_bigEndian ? first << 8 | second : second << 8 | first);
    }
    return Unicode::ToUtf8(units);
}

}  // namespace

bool FileExists(const Path& a_filename) {
    return Files::Exists(a_filename);
}

bool FileDelete(const Path& a_filename) {
    Require(Files::Remove(a_filename));
    return true;
}

std::int64_t FileGetSize(const Path& a_filename) {
    // If the size cannot be read, file_size throws std::filesystem::filesystem_error, itself a
    // std::runtime_error.
    return FileExists(a_filename) ? static_cast<std::int64_t>(std::filesystem::file_size(a_filename)) : -1;
}

std::string FileReadAllBytes(const Path& a_filename, std::uintmax_t a_maxBytes) {
    if (auto bytes = Files::Read(a_filename, a_maxBytes)) return *std::move(bytes);
    throw std::runtime_error(a_filename.string() + ": cannot be read");
}

void FileWriteAllBytes(const Path& a_filename, std::string_view a_bytes) {
    Require(Files::Write(a_filename, a_bytes));
}

std::string FileReadAllText(const Path& a_filename, std::uintmax_t a_maxBytes) {
    // The limit applies to the file's bytes before conversion, and UTF-8 made from UTF-16 can come
    // out longer. Without a mark the bytes are returned as they are.
    std::string bytes = FileReadAllBytes(a_filename, a_maxBytes);
    if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16Bytes(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16Bytes(bytes.substr(2), true);
    return bytes;
}

void FileWriteAllText(const Path& a_filename, std::string_view a_contents) {
    FileWriteAllBytes(a_filename, a_contents);
}

std::ifstream FileOpenStreamRead(const Path& a_filename) {
    return Open<std::ifstream>(a_filename);
}

std::ofstream FileOpenStreamWrite(const Path& a_filename) {
    return Open<std::ofstream>(a_filename);
}

const TypeInfo* FindType(std::string_view a_fullName) {
    if (a_fullName.empty()) return nullptr;
    std::string name(a_fullName);
    if (const std::size_t version = name.find(", Version"); version != std::string::npos) {
        // With no ']' the count is larger than what is left, and erase cuts to the end: "Hud,
        // Core, Version=1.0" becomes "Hud, Core", and the cut at the comma below leaves "Hud".
        name.erase(version, name.find(']', version) - version);
    }
    // What follows a comma names a module, and all types are in one.
    if (const TypeInfo* type = TypeRegistry::Find(name.substr(0, name.find(',')))) return type;
    throw std::invalid_argument(Format("Unable to find type {0}.", name));
}

bool IsMainThread() {
    return std::this_thread::get_id() == k_mainThreadId;
}

}  // namespace KelvoSystem
