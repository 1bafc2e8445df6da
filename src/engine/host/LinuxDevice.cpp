/*
 * Describes the Linux machine from /proc, /sys, the environment, SDL and the C library. The
 * constructor gathers the lasting facts once, while memory, storage, network and the pictures
 * folder are looked up afresh on each call. Most text sources go through Records and ValueIn,
 * which turn a missing file or key into an empty result, and the callers then choose a fallback.
 * The install identifier is the one value written back, through the settings store.
 */
#include "engine/host/LinuxDevice.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <thread>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/Format.h"
#include "engine/host/Host.h"
#include "engine/host/SettingsStore.h"
#include "engine/render/RenderSystem.h"

namespace {

constexpr std::string_view k_installIdentifierKey = "InstallIdentifier";

std::string EnvironmentValue(const char* a_name) {
    const char* value = std::getenv(a_name);
    return value ? value : "";
}

// A file that cannot be opened gives no records, the same as an empty one.
std::vector<std::string> Records(const Path& a_file, char a_terminator = '\n') {
    std::vector<std::string> records;
    std::ifstream stream(a_file);
    for (std::string record; std::getline(stream, record, a_terminator);) records.push_back(record);
    return records;
}

/// The rest of the first line that starts with the key, less the separator.
std::string ValueIn(const Path& a_file, std::string_view a_key) {
    for (const std::string& line : Records(a_file)) {
        if (line.starts_with(a_key))
            return line.substr(std::min(line.find_first_not_of(" \t:=", a_key.size()), line.size()));
    }
    return {};
}

/// From a line such as "MemTotal: 16384 kB".
std::uint64_t BytesIn(const Path& a_file, std::string_view a_key) {
    const std::string value = ValueIn(a_file, a_key);
    // The kernel's kB are units of 1024 bytes: "16384 kB" is cut at the space to "16384" and
    // becomes 16777216. A missing key or an unparsable number counts as 0, which ProcessMemory
    // takes as its sign to fall back.
    return ParseNumber<std::uint64_t>(value.substr(0, value.find(' '))).value_or(0) * 1024;
}

// These files hold a bare value without a key, so the empty key matches the first line and returns
// it whole, less any leading separators.
std::string FirmwareText(std::string_view a_name) {
    const std::string text = ValueIn(Path("/sys/class/dmi/id") / a_name, "");
    return text.empty() ? "Unknown" : text;
}

SystemLanguage LanguageOf(std::string_view a_code) {
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> k_languages[] = {
        {"ar", Arabic},    {"zh", Chinese},   {"cs", Czech},      {"da", Danish},  {"nl", Dutch},
        {"en", English},   {"fi", Finnish},   {"fr", French},     {"de", German},  {"el", Greek},
        {"he", Hebrew},    {"hu", Hungarian}, {"id", Indonesian}, {"it", Italian}, {"ja", Japanese},
        {"ko", Korean},    {"nb", Norwegian}, {"nn", Norwegian},  {"pl", Polish},  {"pt", Portuguese},
        {"ru", Russian},   {"es", Spanish},   {"sv", Swedish},    {"th", Thai},    {"tr", Turkish},
        {"uk", Ukrainian}, {"vi", Vietnamese}};
    // The code must match exactly, without a country: "pt" is found, "pt_BR" is not.
    for (const auto& [code, language] : k_languages) {
        if (code == a_code) return language;
    }
    return Unknown;
}

/// Beyond the driver's names, what OpenGL ES 3.0 promises; the game asks for nothing newer.
GraphicsFacts ReadGraphicsFacts() {
    const GraphicsInfo info = RenderSystem::Current().Backend().Info();
    return {.name = info.name,
            .version = info.version,
            .vendor = info.vendor,
            .shaderLevel = 30,
            .maxTextureSize = info.maxTextureSize,
            .renderTargetCount = 4,
            .fullFeatureSet = true};
}

void ReadLocale(DeviceFacts& a_facts) {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    // SDL lists the preferred locale first and ends the array with an entry whose language is
    // null, so an empty list fails this test too. "C" names no human language; it falls back to
    // English, and the country is then left untouched.
    const bool named = locales && locales->language && std::string_view(locales->language) != "C";
    a_facts.languageCode = named ? locales->language : "en";
    if (named && locales->country) a_facts.country = locales->country;
    a_facts.language = LanguageOf(a_facts.languageCode);
}

std::string InstallIdentifier(SettingsStore& a_settings) {
    // Drawn when the stored value is missing or empty: two 32-bit numbers of eight hexadecimal
    // digits each make sixteen characters. Later runs find the saved value and keep it.
    if (a_settings.GetString(k_installIdentifierKey).empty()) {
        std::random_device source;
        a_settings.SetString(k_installIdentifierKey, Format("{0:X8}{1:X8}", source(), source()));
        a_settings.Save();
    }
    return a_settings.GetString(k_installIdentifierKey);
}

bool CarriesTraffic(const ifaddrs& a_interface) {
    // getifaddrs gives a null address for an interface that has none, so the pointer is tested
    // before the family is read.
    const bool hasAddress = a_interface.ifa_addr &&
                            (a_interface.ifa_addr->sa_family == AF_INET || a_interface.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (a_interface.ifa_flags & IFF_RUNNING) != 0 && (a_interface.ifa_flags & IFF_LOOPBACK) == 0;
}

bool IsFolder(const Path& a_path) {
    // The overload with an error code reports a missing or unreadable path as false instead of
    // throwing.
    std::error_code ignored;
    return std::filesystem::is_directory(a_path, ignored);
}

}  // namespace

LinuxDevice::LinuxDevice(const Host& a_host, SettingsStore& a_settings) : m_dataFolder(a_host.DataFolder()) {
    // Zeroed first, so the fields read as empty strings should uname fail.
    utsname system{};
    uname(&system);
    m_facts.manufacturer = FirmwareText("sys_vendor");
    m_facts.model = FirmwareText("product_name");
    m_facts.name = system.nodename;
    m_facts.operatingSystem = Format("{0} {1}", std::string(system.sysname), std::string(system.release));
    m_facts.processorType = ValueIn("/proc/cpuinfo", "model name");
    // Some processors, ARM ones among them, have no "model name" line; the architecture, such as
    // "aarch64", stands in.
    if (m_facts.processorType.empty()) m_facts.processorType = system.machine;
    // The standard library may answer 0 when it cannot tell.
    m_facts.processorCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    m_facts.memoryMegabytes = static_cast<int>(Memory().total >> 20);
    // The graphics facts come from the current render system's backend, which therefore has to
    // exist before this object is built for a host with graphics.
    if (a_host.HasGraphics()) {
        m_facts.graphics = ReadGraphicsFacts();
        if (SDL_GetDisplayDPI(0, &m_facts.dotsPerInch, nullptr, nullptr) != 0) m_facts.dotsPerInch = 0.0f;
    }
    ReadLocale(m_facts);
    m_facts.installIdentifier = InstallIdentifier(a_settings);
    // The kernel ends each argument with a zero byte, so splitting there keeps spaces and line
    // breaks inside arguments. The program's own name comes first.
    m_facts.commandLine = Records("/proc/self/cmdline", '\0');
}

Capacity LinuxDevice::Memory() const {
    return {BytesIn("/proc/meminfo", "MemTotal"), BytesIn("/proc/meminfo", "MemAvailable")};
}

std::uint64_t LinuxDevice::ProcessMemory() const {
    // Pss charges each shared page in equal parts to the processes that map it. The colon in the
    // key keeps lines such as "Pss_Anon:" from matching. Kernels without this file give 0, and the
    // resident size is used instead.
    const std::uint64_t proportional = BytesIn("/proc/self/smaps_rollup", "Pss:");
    return proportional != 0 ? proportional : BytesIn("/proc/self/status", "VmRSS");
}

Capacity LinuxDevice::Storage() const {
    std::error_code failure;
    const auto space = std::filesystem::space(m_dataFolder, failure);
    return failure ? Capacity{} : Capacity{space.capacity, space.available};
}

std::optional<NetworkInfo> LinuxDevice::ActiveNetwork() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return std::nullopt;
    // Owns the whole list, as the loop returns from the middle of it.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, &freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!CarriesTraffic(*entry)) continue;
        // The kernel shows a "wireless" folder under the interface's entry for Wi-Fi devices. The
        // first interface that carries traffic decides, in the order the system lists them.
        const bool wireless = IsFolder(Path("/sys/class/net") / entry->ifa_name / "wireless");
        return NetworkInfo{.kind = wireless ? NetworkInfo::Kind::Wifi : NetworkInfo::Kind::Wired};
    }
    return std::nullopt;
}

std::optional<Path> LinuxDevice::PicturesFolder() const {
    const Path home = EnvironmentValue("HOME");
    const Path configured = EnvironmentValue("XDG_CONFIG_HOME");
    std::string folder =
        ValueIn((configured.empty() ? home / ".config" : configured) / "user-dirs.dirs", "XDG_PICTURES_DIR");
    std::erase(folder, '"');
    constexpr std::string_view k_homeVariable = "$HOME";
    // The entry is written for a shell, as in "$HOME/Photos"; with a home of /home/user this
    // becomes /home/user/Photos.
    if (folder.starts_with(k_homeVariable)) folder.replace(0, k_homeVariable.size(), home);
    const Path pictures = folder.empty() ? home / "Pictures" : Path(folder);
    // Without HOME the default is the relative path "Pictures", which is refused here so that the
    // working directory cannot decide the result.
    return pictures.is_absolute() && IsFolder(pictures) ? std::optional(pictures) : std::nullopt;
}
