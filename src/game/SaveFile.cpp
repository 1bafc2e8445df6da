/*
 * Maps save names to paths in the data folder and moves Nrbf graphs to and from disk. Write queues
 * its bytes, while Read decodes before it returns.
 */
#include "game/SaveFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"

namespace {

/// The saves are a few kilobytes.
constexpr std::uintmax_t k_maxBytes = 4 << 20;

// Joining an absolute path would replace the data folder, so the leading "/" is dropped first.
Path PathOf(std::string_view a_name) {
    return Host::Current().DataFolder() / Path(a_name).relative_path();
}

// A failure marked "again" is not logged.
void LogFailure(const Files::Result& a_result) {
    if (!a_result && !a_result.again) Log::Write(LogLevel::Exception, "SaveFile: {0}", a_result.error);
}

}  // namespace

// The bytes are made before this returns, so the caller may change its data at once.
void SaveFile::Write(std::string_view a_name, const Nrbf::Graph& a_graph) {
    Files::WriteSoon(PathOf(a_name), [bytes = Nrbf::Write(a_graph)] { return bytes; }, LogFailure);
}

void SaveFile::Read(std::string_view a_name, std::span<const Nrbf::Class* const> a_classes,
                    const std::function<void(const Nrbf::Value&)>& a_decode) {
    const Path path = PathOf(a_name);
    if (!Files::Exists(path)) return;
    try {
        const auto bytes = Files::Read(path, k_maxBytes);
        // Thrown inside the try, so this file is set aside like a malformed one.
        if (!bytes) throw DataError(Format("it cannot be read whole as a plain file of at most {0} bytes", k_maxBytes));
        a_decode(Nrbf::Read(*bytes, a_classes).root);
    } catch (const DataError& error) {
        Log::Write(LogLevel::Exception, "SaveFile: {0} is unreadable: {1}", a_name, error.what());
        Files::SetAside(path);
    }
}

void SaveFile::Remove(std::string_view a_name) {
    LogFailure(Files::Remove(PathOf(a_name)));
}
