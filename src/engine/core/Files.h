#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

using Path = std::filesystem::path;

/// Whole-file reading and writing. Nothing here throws.
namespace Files {

struct [[nodiscard]] Result {
    std::string error;  ///< names the file and the reason; empty on success
    /// The last write to this file failed as well, so the failure need not be told again: a full disk or read-only
    /// folder would otherwise be logged at every save.
    bool again = false;

    explicit operator bool() const { return error.empty(); }
};

enum class Access { Everyone, OwnerOnly };

bool Exists(const Path& a_path);
/// Nothing when the file is missing or unreadable, is no plain file (a folder, a pipe, a device), or holds more than
/// a_maxBytes. Each reader bounds its file by what it can hold, so that a file grown by a fault or by hand is refused
/// at once rather than filling the memory.
std::optional<std::string> Read(const Path& a_path, std::uintmax_t a_maxBytes);
/// The one way to write a file: a temporary file is written, synced and renamed over the old one, so a failure at any
/// point leaves the old file whole. Whatever a killed process or a hand left in the temporary's place, folders
/// included, is cleared first. Missing folders are made. Any thread may write.
Result Write(const Path& a_path, std::string_view a_bytes, Access a_access = Access::Everyone);
/// As Write, but on the saving thread while one runs, so that a save never holds up a frame; with none it writes at
/// once. The bytes are made there too, and the report, if any, is given there. Writes are done in the order asked for,
/// and one still waiting behind no other is replaced by a newer write to the same file. The other calls here on a file
/// wait until its writes are done.
void WriteSoon(const Path& a_path, std::function<std::string()> a_bytes,
               std::function<void(const Result&)> a_report = {}, Access a_access = Access::Everyone);
/// Waits until every write asked for so far is done.
void FinishWrites();

/// While it lives, WriteSoon writes on its thread. Its end waits for what is still to be written.
class SavingThread {
public:
    SavingThread();
    ~SavingThread();
    SavingThread(const SavingThread&) = delete;
    SavingThread& operator=(const SavingThread&) = delete;
};

/// A file that is not there counts as removed.
Result Remove(const Path& a_path);
/// Replaces what is there. Across file systems it copies, and then removes the original.
Result Move(const Path& a_from, const Path& a_to);
/// Renames a save that cannot be read to NAME.bad, so that the next write does not destroy it. Those set aside before
/// are kept too, the last before as NAME.1.bad, the one before that as NAME.2.bad, up to k_keptAside copies; only the
/// oldest beyond that is dropped. Logs a failure.
bool SetAside(const Path& a_path);
inline constexpr int k_keptAside = 10;
/// The name joined to the folder, or nothing when it is empty, absolute or would lead out of the folder.
std::optional<Path> JoinInside(const Path& a_folder, std::string_view a_name);

enum class WriteStep { Create, Write, Sync, Close, Rename };

/// For tests: each step of a write for which the function answers true fails, and setting aside fails with Rename.
/// Pass {} to stop.
void InjectWriteFaults(std::function<bool(WriteStep)> a_shouldFail);

}  // namespace Files

/// A fresh folder that is removed, with all in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& Get() const { return m_path; }

private:
    Path m_path;
};
