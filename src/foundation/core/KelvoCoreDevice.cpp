#include <algorithm>

#include "engine/host/Host.h"
#include "foundation/core/KelvoCore.h"
#include "foundation/utilities/Hash.h"
#include "foundation/utilities/StringExtensions.h"

namespace {

using StringExtensions::ToLower;

constexpr std::string_view k_deviceIdFile = "deviceid.dat";
constexpr std::uintmax_t k_maxDeviceIdBytes = 1 << 10;

/// A line break that an editor or echo added is no part of the identifier, on which every check value of the
/// preferences hangs.
std::string_view WithoutWhiteSpace(std::string_view a_text) {
    constexpr std::string_view k_whiteSpace = " \t\r\n\v\f";
    const std::size_t first = a_text.find_first_not_of(k_whiteSpace);
    if (first == std::string_view::npos) return {};
    return a_text.substr(first, a_text.find_last_not_of(k_whiteSpace) + 1 - first);
}

const DeviceFacts& Facts() {
    return Device::Current().Facts();
}

/// Every digit up to the end of the first run that holds a dot: "OS 8.1.0 / API-27" gives 8.10.
float ScanVersion(std::string_view a_description) {
    std::string number;
    bool dotAhead = true;
    for (const char character : a_description) {
        if (character >= '0' && character <= '9') {
            number += character;
        } else if (character == '.') {
            if (std::exchange(dotAhead, false)) number += character;
        } else if (!dotAhead) {
            break;
        }
    }
    return ParseNumber<float>(number).value_or(0.0f);
}

/// Version 8 systems report their memory wrongly among the facts.
std::uint64_t SystemMegabytes() {
    if (TruncateToInt(KelvoCore::OSVersion()) == 8) return KelvoCore::GetTotalMemAvailable() / KelvoCore::k_uMegabyte;
    return Facts().memoryMegabytes;
}

int PowerByCoresAndMemory() {
    const int cores = Facts().processorCount;
    const std::uint64_t megabytes = SystemMegabytes();
    if (cores >= 4 && megabytes >= 3072) return 2;
    return cores > 1 && megabytes >= 2048 ? 1 : 0;
}

/// The position of the last category with a name that passes the test.
template <class Category, class Test>
std::optional<int> LastMatch(const std::vector<Category>& a_categories, std::vector<std::string> Category::* a_names,
                             Test a_test) {
    for (int i = static_cast<int>(a_categories.size()); i-- > 0;) {
        if (std::ranges::any_of(a_categories[i].*a_names, a_test)) return i;
    }
    return std::nullopt;
}

KelvoCore::ConnectionType MobileGeneration(int a_subtype) {
    using enum KelvoCore::ConnectionType;
    const auto isOneOf = [a_subtype](std::initializer_list<int> a_subtypes) {
        return std::ranges::count(a_subtypes, a_subtype) > 0;
    };
    if (isOneOf({1, 2, 4, 7, 11})) return Mobile2G;
    if (isOneOf({3, 5, 6, 8, 9, 10, 12, 14, 15})) return Mobile3G;
    return a_subtype == 13 ? Mobile4G : Unknown;
}

}  // namespace

void KelvoCore::LoadDeviceIdentifier() {
    m_deviceId = VendorIdentifier();
    const Path file = Host::Current().DataFolder() / k_deviceIdFile;
    if (!Files::Exists(file)) {
        const auto written = Files::Write(file, m_deviceId);
        if (!written) return LogError("KelvoCore: could not store the device id. " + written.error, {k_sSystemChannel});
        return LogWarning("KelvoCore: stored new device id to file.", {k_sSystemChannel});
    }
    const auto stored = Files::Read(file, k_maxDeviceIdBytes);
    if (!stored) return LogError("KelvoCore: could not read " + file.string(), {k_sSystemChannel});
    m_deviceId = WithoutWhiteSpace(*stored);
    Log("KelvoCore: retrieved device id from file.", {k_sSystemChannel});
}

std::string KelvoCore::DeviceIdentifier() {
    const KelvoCore* core = Get();
    return core ? core->m_deviceId : "";
}

std::string KelvoCore::AndroidDeviceIdentifier() {
    return Hash::Md5Hex(Facts().installIdentifier);
}

std::string KelvoCore::AdvertisingIdentifier() {
    try {
        return Device::Current().AdvertisingIdentifier();
    } catch (const std::exception& failure) {
        LogException(failure);
        return {};
    }
}

std::string KelvoCore::AdvertisingIdentifierWithFallback() {
    const std::string identifier = AdvertisingIdentifier();
    return identifier.empty() ? VendorIdentifier() : identifier;
}

float KelvoCore::OSVersion() {
    return ScanVersion(Facts().operatingSystem);
}

int KelvoCore::GetDevicePowerIndex() {
    KelvoCore* core = Get();
    if (!core) return PowerByCoresAndMemory();
    if (!core->m_power) {
        core->m_power = core->ComputePowerIndex();
        Log(Format("KelvoCore: Device Power Index {0}", *core->m_power), {k_sSystemChannel});
    }
    return *core->m_power;
}

int KelvoCore::ComputePowerIndex() const {
    const auto isThisModel = [](const std::string& a_model) { return a_model == Facts().model; };
    const auto isThisChip = [chip = ToLower(Facts().graphics.name)](const std::string& a_prefix) {
        return chip.starts_with(ToLower(a_prefix));
    };
    if (const auto byModel = LastMatch(m_deviceQualityCategories, &DeviceList::m_devices, isThisModel)) return *byModel;
    if (Facts().manufacturer == "Amazon") return 1;
    return LastMatch(m_gpuQualityCategories, &GPUList::m_gpus, isThisChip).value_or(PowerByCoresAndMemory());
}

KelvoCore::ConnectionType KelvoCore::GetConnectionType() {
    const auto network = Device::Current().ActiveNetwork();
    if (!network || !network->connected) return ConnectionType::None;
    if (network->kind == NetworkInfo::Kind::Wifi) return ConnectionType::Wifi;
    return network->kind == NetworkInfo::Kind::Mobile ? MobileGeneration(network->mobileSubtype)
                                                      : ConnectionType::Unknown;
}

bool KelvoCore::IsDeviceTablet() {
    if (Facts().dotsPerInch == 0.0f) return false;
    const Vec2 inches = Vec2(Host::Current().WindowSize()) / Facts().dotsPerInch;
    return glm::dot(inches, inches) > k_fTabletMinScreenDiagonalInches * k_fTabletMinScreenDiagonalInches;
}

bool KelvoCore::IsDeviceAmazon() {
    const std::string model = ToLower(Facts().model);
    return model.starts_with("aft") || model.find("amazon") != std::string::npos;
}

bool KelvoCore::IsSimulator() {
    return Facts().name.find(k_sSimulator) != std::string::npos;
}

std::vector<std::string> KelvoCore::GetCommandLineArgs() {
    if (!Facts().launchArguments) return Facts().commandLine;
    std::string arguments = *Facts().launchArguments;
    std::ranges::replace_if(arguments, [](char a_character) { return a_character == '"' || a_character == ' '; }, ',');
    return StringExtensions::Split(arguments, ',');
}

void KelvoCore::LogSystemSpecs() {
    const DeviceFacts& facts = Facts();
    const GraphicsFacts& graphics = facts.graphics;
    const std::pair<std::string_view, FormatArgument> lines[] = {
        {"MANUFACTURER", facts.manufacturer},
        {"DEVICE", Format("{0} \"{1}\"  ({2})", facts.model, facts.name, VendorIdentifier())},
        {"DEVICETYPE", facts.type},
        {"OS", Format("{0} ({1})", facts.operatingSystem, OSVersion())},
        {"CPU", Format("{0} (x{1})", facts.processorType, facts.processorCount)},
        {"GPU", Format("{0} ({1}) Vendor: {2}", graphics.name, graphics.version, graphics.vendor)},
        {"SYSMEM", Format("{0} MB", SystemMegabytes())},
        {"GPUMEM", Format("{0} MB", graphics.memoryMegabytes)},
        {"ACCELEROMETER", facts.hasAccelerometer},
        {"GYROSCOPE", facts.hasGyroscope},
        {"VIBRATION", facts.hasVibration},
        {"GPUSHADERLVL", graphics.shaderLevel},
        {"MAXTEXTURESIZE", graphics.maxTextureSize},
        {"NONPOWEROFTWO_TEXTURES", graphics.fullFeatureSet ? "Full" : "None"},
        {"RENDERTARGETCOUNT", graphics.renderTargetCount},
        {"3DTEXTURES", graphics.fullFeatureSet},
        {"COMPUTERSHADERS", graphics.computeShaders},
        {"IMAGEEFFECTS", graphics.fullFeatureSet},
        {"INSTANCING", graphics.fullFeatureSet},
        {"LOCATIONSERVICE", facts.hasLocationService},
        {"RENDERTOCUBEMAP", graphics.fullFeatureSet},
        {"SHADOWS", graphics.fullFeatureSet},
        {"SPARSETEXTURES", graphics.sparseTextures},
    };
    std::string report = "System Specs:";
    for (const auto& [label, value] : lines) report += Format("\n  {0}: {1}", label, value);
    Log(report, {k_sSystemChannel});
}
