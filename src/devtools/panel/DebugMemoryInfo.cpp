/*
 * Shows the process's resident memory, read anew from the Linux proc file system on each draw, and
 * the time between changes of Memory::ReturnedCount. A button runs Measure, whose average stays on
 * show until the next press.
 */
#include "devtools/panel/DebugMemoryInfo.h"

#include <fstream>

#include <unistd.h>

#include "devtools/gui/Gui.h"
#include "engine/core/Format.h"
#include "engine/core/Memory.h"
#include "engine/scene/Time.h"

REGISTER_TYPE(DebugMemoryInfo);

namespace {

constexpr std::int64_t k_kilobyte = 1024;

std::int64_t ResidentBytes() {
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    // The file counts in pages, so the second number is scaled by the page size. If it cannot be
    // read, the zeros stand.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace

std::string DebugMemoryInfo::UsedMemoryText(std::int64_t a_bytes) {
    // Rounded down: 1536 bytes is 1 and stays in KB, while 1,572,864 bytes is 1536 and shows as
    // 1.50MB.
    const std::int64_t kilobytes = a_bytes / k_kilobyte;
    if (a_bytes < k_kilobyte) return Format("Used Memory: {0:D4}B", a_bytes);
    if (kilobytes < k_kilobyte) return Format("Used Memory: {0:D4}KB", kilobytes);
    return Format("Used Memory: {0:F2}MB", static_cast<double>(kilobytes) / k_kilobyte);
}

void DebugMemoryInfo::OnStart() {
    DebugPanelSection::OnStart();
    m_gcCountStopwatch = Time::Real();
}

void DebugMemoryInfo::RenderDebugPanel() {
    Gui::Label(UsedMemoryText(ResidentBytes()));
    // Polled, so several returns between two draws count as one.
    if (const std::int64_t count = Memory::ReturnedCount(); count != m_gcCount) {
        m_gcCount = count;
        m_millisecondsSinceLastGC = RoundToInt((Time::Real() - m_gcCountStopwatch) * 1000.0);
        m_gcCountStopwatch = Time::Real();
    }
    Gui::Label(Format("Seconds since last Garbage Collection: {0:F2}", m_millisecondsSinceLastGC / 1000.0f));
    Gui::Row({}, [this] {
        if (Gui::Button("Measure")) Measure();
        Gui::Label(Format("Base level garbage collect: {0:0.00}ms", m_gcMilliseconds));
    });
}

void DebugMemoryInfo::Measure() {
    constexpr int k_passes = 100;
    // An untimed pass first hands back what has piled up. If the next 100 take 0.25 seconds, the
    // result is 2.5 ms.
    Memory::ReturnFreed();
    const double start = Time::Real();
    for (int i = 0; i < k_passes; ++i) Memory::ReturnFreed();
    m_gcMilliseconds = static_cast<float>((Time::Real() - start) * 1000.0 / k_passes);
}
