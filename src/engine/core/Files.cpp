#include "engine/core/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <limits>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace {

using Files::WriteStep;

std::mutex g_faultsMutex;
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
    const std::scoped_lock lock(g_faultsMutex);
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

/// Closes the file it holds when it goes.
class Descriptor {
public:
    explicit Descriptor(int a_file) : m_file(a_file) {}
    ~Descriptor() {
        if (m_file >= 0) ::close(m_file);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_file; }

private:
    int m_file;
};

std::optional<std::string> ReadAll(int a_file, std::uintmax_t a_maxBytes) {
    struct stat status{};
    if (::fstat(a_file, &status) != 0 || !S_ISREG(status.st_mode) || std::cmp_greater(status.st_size, a_maxBytes)) {
        return std::nullopt;
    }
    std::string bytes;
    // Grown as it is read, a model of a few megabytes would be copied a few times over, and held in room for twice its
    // size while the last copy is made.
    bytes.reserve(status.st_size);
    std::array<char, 1 << 16> block;
    for (;;) {
        const ssize_t read = ::read(a_file, block.data(), block.size());
        if (read == 0) return bytes;
        if (read < 0 && errno == EINTR) continue;
        // A file that grows while it is read is held to the same bound.
        if (read < 0 || std::cmp_greater(bytes.size() + read, a_maxBytes)) return std::nullopt;
        bytes.append(block.data(), read);
    }
}

/// Where the copy set aside a_age times before the last one goes: NAME.bad for the last, then NAME.1.bad and so on.
Path AsideName(const Path& a_path, int a_age) {
    return a_path.string() + (a_age == 0 ? ".bad" : Format(".{0}.bad", a_age));
}

/// A missing source counts as moved: an older copy may never have been made, or a killed process left a gap.
std::error_code RenameIfThere(const Path& a_from, const Path& a_to) {
    if (!Allowed(WriteStep::Rename) || (::rename(a_from.c_str(), a_to.c_str()) != 0 && errno != ENOENT)) {
        return LastError();
    }
    return {};
}

std::error_code WriteSynced(const Path& a_path, std::string_view a_bytes, Files::Access a_access) {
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

Files::Result WriteNow(const Path& a_path, std::string_view a_bytes, Files::Access a_access) {
    std::error_code error;
    if (a_path.has_parent_path()) std::filesystem::create_directories(a_path.parent_path(), error);
    const Path temporary = a_path.string() + ".tmp";
    // A file left by a killed process would keep its old permissions, and a folder in its place would block the write.
    if (!error) std::filesystem::remove_all(temporary, error);
    if (!error) error = WriteSynced(temporary, a_bytes, a_access);
    if (!error && !(Allowed(WriteStep::Rename) && ::rename(temporary.c_str(), a_path.c_str()) == 0))
        error = LastError();
    if (error) ::unlink(temporary.c_str());
    Files::Result result = ResultOf("write", a_path, error);
    result.again = FailedBefore(a_path, bool(error));
    return result;
}

/// The writes that WriteSoon has handed to the saving thread, and that thread's own loop.
class Saver {
public:
    struct Job {
        Path path;
        std::function<std::string()> bytes;
        std::function<void(const Files::Result&)> report;
        Files::Access access;
    };

    static Saver& Shared() {
        static Saver s_saver;
        return s_saver;
    }

    /// False when no saving thread runs, and the job is left to the caller.
    bool Add(Job& a_job) {
        const std::scoped_lock lock(m_mutex);
        if (!m_thread.joinable()) return false;
        if (!m_waiting.empty() && m_waiting.back().path == a_job.path) {
            m_waiting.back() = std::move(a_job);
        } else {
            m_waiting.push_back(std::move(a_job));
        }
        m_changed.notify_all();
        return true;
    }

    void WaitFor(const Path& a_path) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] {
            return m_writing != a_path &&
                   std::ranges::none_of(m_waiting, [&](const Job& a_job) { return a_job.path == a_path; });
        });
    }

    void WaitForAll() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_waiting.empty() && m_writing.empty(); });
    }

    void Start() {
        const std::scoped_lock lock(m_mutex);
        if (m_thread.joinable()) throw std::logic_error("a saving thread runs already");
        m_stopping = false;
        m_thread = std::thread(&Saver::Run, this);
    }

    void Stop() {
        {
            const std::scoped_lock lock(m_mutex);
            m_stopping = true;
            m_changed.notify_all();
        }
        m_thread.join();
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            if (m_waiting.empty()) return;
            Job job = std::move(m_waiting.front());
            m_waiting.pop_front();
            m_writing = job.path;
            lock.unlock();
            Write(job);
            lock.lock();
            m_writing.clear();
            m_changed.notify_all();
        }
    }

    static void Write(const Job& a_job) {
        Files::Result result;
        try {
            result = WriteNow(a_job.path, a_job.bytes(), a_job.access);
        } catch (const std::exception& error) {
            result.error = Format("could not write {0}: {1}", a_job.path.string(), error.what());
        }
        if (a_job.report) Log::Guard([&] { a_job.report(result); });
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_waiting;
    Path m_writing;  ///< empty between writes
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace

bool Files::Exists(const Path& a_path) {
    Saver::Shared().WaitFor(a_path);
    std::error_code ignored;
    return std::filesystem::exists(a_path, ignored);
}

std::optional<std::string> Files::Read(const Path& a_path, std::uintmax_t a_maxBytes) {
    Saver::Shared().WaitFor(a_path);
    // Without blocking, a pipe in the file's place opens at once, to be refused as no plain file.
    const Descriptor file(::open(a_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) return std::nullopt;
    return ReadAll(file.Get(), a_maxBytes);
}

Files::Result Files::Write(const Path& a_path, std::string_view a_bytes, Access a_access) {
    Saver::Shared().WaitFor(a_path);
    return WriteNow(a_path, a_bytes, a_access);
}

void Files::WriteSoon(const Path& a_path, std::function<std::string()> a_bytes,
                      std::function<void(const Result&)> a_report, Access a_access) {
    Saver::Job job{a_path, std::move(a_bytes), std::move(a_report), a_access};
    if (Saver::Shared().Add(job)) return;
    const Result result = Write(job.path, job.bytes(), job.access);
    if (job.report) job.report(result);
}

void Files::FinishWrites() {
    Saver::Shared().WaitForAll();
}

Files::SavingThread::SavingThread() {
    Saver::Shared().Start();
}

Files::SavingThread::~SavingThread() {
    Saver::Shared().Stop();
}

Files::Result Files::Remove(const Path& a_path) {
    Saver::Shared().WaitFor(a_path);
    std::error_code error;
    std::filesystem::remove(a_path, error);
    return ResultOf("remove", a_path, error);
}

bool Files::SetAside(const Path& a_path) {
    Saver::Shared().WaitFor(a_path);
    // Each copy moves one place older, from the oldest down, so that no rename lands on a copy still to be kept.
    std::error_code error;
    std::filesystem::remove_all(AsideName(a_path, k_keptAside - 1), error);
    for (int age = k_keptAside - 1; age > 0 && !error; --age) {
        error = RenameIfThere(AsideName(a_path, age - 1), AsideName(a_path, age));
    }
    if (!error && !(Allowed(WriteStep::Rename) && ::rename(a_path.c_str(), AsideName(a_path, 0).c_str()) == 0)) {
        error = LastError();
    }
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
    const std::scoped_lock lock(g_faultsMutex);
    g_shouldFail = std::move(a_shouldFail);
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "featherfoot-XXXXXX";
    if (!::mkdtemp(name.data())) throw std::system_error(LastError(), "could not make a temporary folder");
    m_path = name;
}

TemporaryFolder::~TemporaryFolder() {
    Files::FinishWrites();
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

Files::Result Files::Move(const Path& a_from, const Path& a_to) {
    Saver::Shared().WaitFor(a_from);
    Saver::Shared().WaitFor(a_to);
    std::error_code failure;
    std::filesystem::rename(a_from, a_to, failure);
    if (!failure) return {};
    // The file is one the game has just made, so its size is already known to be fit.
    const auto bytes = Read(a_from, std::numeric_limits<std::uintmax_t>::max());
    if (!bytes) return {a_from.string() + ": " + failure.message()};
    const Result written = Write(a_to, *bytes);
    return written ? Remove(a_from) : written;
}
