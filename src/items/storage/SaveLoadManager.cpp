/*
 * Turns a bare name into a path under the data folder and moves text in or out of that file,
 * encrypted on request. SaveFile and Load both go through FilePath and turn the exceptions they
 * catch into a log line and a return value. LoadFile is Load with a parser that merely keeps the
 * text.
 */
#include "items/storage/SaveLoadManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "items/storage/Encryption.h"

namespace KelvoItemSystem::SaveLoadManager {

Path FilePath(std::string_view a_name) {
    const Path path = Application::Current().GetHost().DataFolder().string().append(folder);
    // The name "items" gives the file "items_Config.kgd" in the "/Data/" folder.
    if (auto file = Files::JoinInside(path, std::string(a_name).append(suffix).append(fileExtension))) return *file;
    throw DataError(Format("\"{0}\" is not a file name", a_name));
}

bool SaveFile(std::string_view a_name, std::string_view a_json, bool a_encrypt) {
    std::string error;
    try {
        // Encryption finishes before Write is entered, so a missing key leaves an existing file as
        // it was.
        error = Files::Write(FilePath(a_name), a_encrypt ? Encryption::EncryptData(a_json) : a_json).error;
    } catch (const std::runtime_error& failure) {
        error = failure.what();
    }
    if (!error.empty()) Log::Info("SaveLoadManager: Save Error: {0}", error);
    return error.empty();
}

LoadResult Load(std::string_view a_name, bool a_encrypted, const std::function<void(const std::string&)>& a_parse) {
    constexpr std::string_view k_message = "SaveLoadManager: Load Error: {0}";
    LoadResult failure = LoadResult::Missing;
    try {
        const Path file = FilePath(a_name);
        // A refused name or an absent file stays Missing; from here on, a DataError from reading,
        // decrypting or parsing means Damaged.
        if (Files::Exists(file)) failure = LoadResult::Damaged;
        const auto text = Files::Read(file, k_maxFileBytes);
        if (!text) throw DataError("cannot read " + file.string());
        a_parse(a_encrypted ? Encryption::DecryptData(*text) : *text);
        return LoadResult::Loaded;
    } catch (const Encryption::KeyError& error) {
        Log::Error(k_message, error.what());
        return LoadResult::NoKey;
    } catch (const DataError& error) {
        Log::Info(k_message, error.what());
        return failure;
    }
}

std::optional<std::string> LoadFile(std::string_view a_name, bool a_encrypted) {
    std::optional<std::string> text;
    Load(a_name, a_encrypted, [&](const std::string& a_text) { text = a_text; });
    return text;
}

}  // namespace KelvoItemSystem::SaveLoadManager
