/*
 * Appends calls as JSON lines to a file of limited size. Each write opens the file anew, and the
 * mutex covers the size check, the renaming and the write together; otherwise two threads could
 * both rename, and the second would replace the .old file just made.
 */
#include "app/setup/standins/Journal.h"

#include <fstream>
#include <utility>

#include "engine/scene/Time.h"

namespace {

std::ofstream OpenAtEnd(const Path& a_file) {
    std::error_code ignored;
    std::filesystem::create_directories(a_file.parent_path(), ignored);
    // Opened to write, a pipe in the file's place would hold the game until something read from it.
    const auto kind = std::filesystem::status(a_file, ignored).type();
    if (kind != std::filesystem::file_type::regular && kind != std::filesystem::file_type::not_found) {
        std::ofstream refused;
        // A stream in this state ignores what is written to it and is not good(), so neither
        // caller needs a case of its own.
        refused.setstate(std::ios::failbit);
        return refused;
    }
    return std::ofstream(a_file, std::ios::app | std::ios::binary);
}

}  // namespace

Journal::Journal(Path a_file, const WallClock& a_clock, std::uintmax_t a_cap)
    : m_file(std::move(a_file)), m_clock(a_clock), m_cap(a_cap) {}

void Journal::Append(std::string_view a_call, Json::Object a_details) {
    a_details.insert(a_details.begin(),
                     {{"time", m_clock.UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ")}, {"call", a_call}});
    const std::string line = Json(std::move(a_details)).Dump() + '\n';
    // Such a line would not fit even into an empty file.
    if (line.size() > m_cap) return;

    const std::scoped_lock lock(m_mutex);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_file, error);
    // A missing file sets the error and skips this. With a cap of 100, a file of 90 bytes and a
    // line of 20, the file is renamed and the line starts a new one.
    if (!error && size + line.size() > m_cap) {
        std::filesystem::rename(m_file, m_file.string() + ".old", error);
        if (error) return;
    }
    OpenAtEnd(m_file) << line;
}

bool Journal::IsWritable() {
    const std::scoped_lock lock(m_mutex);
    return OpenAtEnd(m_file).good();
}
