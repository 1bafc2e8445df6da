/*
 * Stands in for a real host with a hand-moved clock, recorded requests and an optional drawing
 * surface.
 */
#include "engine/host/HeadlessHost.h"

// A temporary folder is made only when no data folder is given, and it lives as long as this host.
HeadlessHost::HeadlessHost(const Options& a_options)
    : m_dataFolder(a_options.dataFolder ? *a_options.dataFolder : m_temporaryFolder.emplace().Get()),
      m_size(a_options.size),
      m_startUtc(*DateTime::FromParts({2025, 6, 15, 12}, DateTime::Kind::Utc)) {
    std::filesystem::create_directories(m_dataFolder);
    if (a_options.graphics) {
        m_surface.emplace("", m_size, a_options.window ? GlWindow::Kind::Visible : GlWindow::Kind::Offscreen);
    }
}

void HeadlessHost::Resize(IVec2 a_size) {
    m_size = a_size;
    if (m_surface) m_surface->Replace(a_size);
}

void HeadlessHost::SetUtcNow(DateTime a_utc) {
    // UtcNow adds the elapsed seconds back. With 30 seconds elapsed, setting 12:00:00 stores
    // 11:59:30, and UtcNow then gives 12:00:00.
    m_startUtc = DateTime(a_utc.Ticks(), DateTime::Kind::Utc) - TimeSpan::FromSeconds(m_realSeconds);
}

bool HeadlessHost::OpenUrl(const std::string& a_url) {
    if (m_hasBrowser) m_openedUrls.push_back(a_url);
    return m_hasBrowser;
}

int HeadlessHost::ShowMessageBox(const std::string& a_title, const std::string& a_message,
                                 const std::vector<std::string>&) {
    m_shownMessages.push_back(a_title + ": " + a_message);
    return m_messageBoxAnswer;
}
