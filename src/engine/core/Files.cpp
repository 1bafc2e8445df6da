#include "engine/core/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace {

using Files::WriteStep;

std::function<bool(WriteStep)> g_shouldFail;

/// Whether the file's last write failed too; notes this outcome for the next.
bool FailedBefore(const Path& a_path, bool a_fails) {
    static std::mutex mutex;
    static std::set<Path> failing;
    const std::scoped_lock lock(mutex);
    if (a_fails) return !failing.insert(a_path).second;
    failing.erase(a_path);
    return false;
}

/// False, as a failing system call would be, when a test has asked for this step to fail.
bool Allowed(WriteStep a_step) {
    if (!g_shouldFail || !g_shouldFail(a_step)) return true;
    errno = EIO;
    return false;
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

Files::Result ResultOf(std::string_view a_action, const Path& a_path, std::error_code a_error) {
    if (!a_error) return {};
    return {Format("could not {0} {1}: {2}", a_action, a_path.string(), a_error.message())};
}

bool WriteAll(int a_file, std::string_view a_bytes) {
    while (!a_bytes.empty()) {
        const ssize_t written = ::write(a_file, a_bytes.data(), a_bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) a_bytes.remove_prefix(written);
    }
    return true;
}

std::error_code WriteSynced(const Path& a_path, std::string_view a_bytes, Files::Access a_access) {
    // A file left by a killed process would keep its old permissions.
    ::unlink(a_path.c_str());
    const mode_t mode = a_access == Files::Access::OwnerOnly ? 0600 : 0666;
    const int file =
        Allowed(WriteStep::Create) ? ::open(a_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode) : -1;
    if (file < 0) return LastError();
    const bool stored =
        Allowed(WriteStep::Write) && WriteAll(file, a_bytes) && Allowed(WriteStep::Sync) && ::fsync(file) == 0;
    const std::error_code error = stored ? std::error_code{} : LastError();
    const bool closed = ::close(file) == 0 && Allowed(WriteStep::Close);
    return error || closed ? error : LastError();
}

}  // namespace

bool Files::Exists(const Path& a_path) {
    std::error_code ignored;
    return std::filesystem::exists(a_path, ignored);
}

std::optional<std::string> Files::Read(const Path& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (file.read(block.data(), block.size()) || file.gcount() > 0) bytes.append(block.data(), file.gcount());
    if (file.bad() || !file.eof()) return std::nullopt;
    return bytes;
}

Files::Result Files::Write(const Path& a_path, std::string_view a_bytes, Access a_access) {
    std::error_code error;
    if (a_path.has_parent_path()) std::filesystem::create_directories(a_path.parent_path(), error);
    const Path temporary = a_path.string() + ".tmp";
    if (!error) error = WriteSynced(temporary, a_bytes, a_access);
    if (!error && !(Allowed(WriteStep::Rename) && ::rename(temporary.c_str(), a_path.c_str()) == 0))
        error = LastError();
    if (error) ::unlink(temporary.c_str());
    Result result = ResultOf("write", a_path, error);
    result.again = FailedBefore(a_path, bool(error));
    return result;
}

Files::Result Files::Remove(const Path& a_path) {
    std::error_code error;
    std::filesystem::remove(a_path, error);
    return ResultOf("remove", a_path, error);
}

bool Files::SetAside(const Path& a_path) {
    std::error_code error;
    std::filesystem::rename(a_path, a_path.string() + ".bad", error);
    if (error) Log::Error("Files: {0}", ResultOf("set aside", a_path, error).error);
    return !error;
}

std::optional<Path> Files::JoinInside(const Path& a_folder, std::string_view a_name) {
    const Path name = Path(a_name).lexically_normal();
    if (name.empty() || name.is_absolute() || *name.begin() == ".." || a_name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return a_folder / name;
}

void Files::InjectWriteFaults(std::function<bool(WriteStep)> a_shouldFail) {
    g_shouldFail = std::move(a_shouldFail);
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "featherfoot-XXXXXX";
    if (!::mkdtemp(name.data())) throw std::system_error(LastError(), "could not make a temporary folder");
    m_path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

Files::Result Files::Move(const Path& a_from, const Path& a_to) {
    std::error_code failure;
    std::filesystem::rename(a_from, a_to, failure);
    if (!failure) return {};
    const auto bytes = Read(a_from);
    if (!bytes) return {a_from.string() + ": " + failure.message()};
    const Result written = Write(a_to, *bytes);
    return written ? Remove(a_from) : written;
}
