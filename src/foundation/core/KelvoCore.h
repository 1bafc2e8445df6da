#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Multicast.h"
#include "engine/host/Device.h"
#include "foundation/singletons/KelvoSingleton.h"

class Texture;

/// The platform core: log channels, the main-thread queue, device facts, folders, screenshots and system services.
/// Its settings are in assets/resources/KelvoCore.json. Main thread only, but for ExecuteOnMainThread.
class KelvoCore : public KelvoSingleton<KelvoCore> {
public:
    static constexpr std::string_view k_sDefaultChannel = "Default";
    static constexpr std::string_view k_sSystemChannel = "System";
    static constexpr std::string_view k_sSimulator = "Simulator";
    static constexpr std::uint32_t k_uMegabyte = 1 << 20;
    static constexpr float k_fTabletMinScreenDiagonalInches = 6.0f;

    using Channels = std::initializer_list<std::string_view>;
    using Text = std::optional<std::string>;

    NESTED_ENUM(ConnectionType, Unknown = -1, None, Wifi, Mobile2G, Mobile3G, Mobile4G, Mobile5G);

    struct LogChannel {
        static void Describe(Fields<LogChannel>& a_fields);

        std::string m_sName{k_sDefaultChannel};
        bool m_bActive = true;
    };

    /// Raised for every line, printed or not, with its channels and whether it prints.
    struct LogEvents {
        Multicast<std::string_view, Channels, bool> LogEvent;
        Multicast<std::string_view, Channels, bool> LogWarningEvent;
        Multicast<std::string_view, Channels, bool> LogErrorEvent;
        Multicast<const std::exception&, Channels, bool> LogExceptionEvent;
    };

    static void Describe(Fields<KelvoCore>& a_fields);

    // Logging. A line prints when one of its channels is active; one that names none is on "Default". Logging never
    // creates the service, and without the service every line prints.
    static void Log(std::string_view a_output, Channels a_channels = {});
    static void LogWarning(std::string_view a_output, Channels a_channels = {});
    static void LogError(std::string_view a_output, Channels a_channels = {});
    static void LogException(const std::exception& a_exception, Channels a_channels = {});
    /// Prints nothing.
    static void DebugLog(std::string_view /*a_output*/, Channels /*a_channels*/ = {}) {}
    static void SystemLog(std::string_view a_output) { KelvoSystemLog(a_output); }
    static void KelvoSystemLog(std::string_view a_output) { Log(a_output); }
    static void LogStackTrace(std::string_view a_title, Channels a_channels = {});
    static std::string GetStackTrace(std::string_view a_title, bool a_newLines);
    static void MemLog(std::string_view a_message, bool a_verbose);
    /// Logs a failure, then throws std::logic_error.
    static void Assert(bool a_condition, std::string_view a_message);
    static void SetLogChannelStatus(std::string_view a_name, bool a_active);
    /// A channel that nobody has configured is created active.
    static bool IsAnyLogChannelActive(Channels a_channels);
    static void SetLogLineSpacing(int /*a_spacing*/) {}
    static LogEvents& Events();

    /// Runs the action at the end of a frame, in the order of posting. Another thread may post once the service exists.
    static void ExecuteOnMainThread(std::function<void()> a_action);

    // Identifiers.
    /// The same at every start of one installation; empty when the service cannot be had.
    static std::string DeviceIdentifier();
    static std::string VendorIdentifier() { return AndroidDeviceIdentifier(); }
    static std::string AndroidDeviceIdentifier();
    /// Empty when there is none.
    static std::string AdvertisingIdentifier();
    static std::string AdvertisingIdentifierWithFallback();

    // Device facts. Sizes are in bytes.
    static float OSVersion();
    /// 0 to 2 by cores and memory, unless a configured list names the graphics chip or the model.
    static int GetDevicePowerIndex();
    static std::uint64_t GetTotalMemAvailable() { return Device::Current().Memory().total; }
    static std::uint64_t GetTotalMemFree() { return Device::Current().Memory().free; }
    static std::uint64_t GetProcessMemUsed() { return Device::Current().ProcessMemory(); }
    static std::uint64_t GetFreeStorageBytes() { return Device::Current().Storage().free; }
    static std::uint64_t GetTotalStorageBytes() { return Device::Current().Storage().total; }
    static ConnectionType GetConnectionType();
    static bool IsInternetAvailable() { return GetConnectionType() != ConnectionType::None; }
    static bool IsDeviceTablet();
    static bool IsDeviceAndroidTV() { return Device::Current().Facts().isTelevision; }
    static bool IsDeviceTV() { return IsDeviceAndroidTV(); }
    static bool IsDeviceAmazon();
    static bool IsDeviceAmazonTV() { return IsDeviceTV() && IsDeviceAmazon(); }
    /// The services take their Android paths, which Device answers on every system.
    static constexpr bool IsDeviceAndroid() { return true; }
    static constexpr bool IsDeviceIOS() { return false; }
    static constexpr bool IsDeviceEditor() { return false; }
    static constexpr bool IsDeviceTVOS() { return false; }
    static constexpr bool IsDevelopmentBuild() { return false; }
    static bool IsAndroidMOrHigher() { return OSVersion() >= 5.99; }
    static bool IsSimulator();
    static std::vector<std::string> GetCommandLineArgs();
    static void LogSystemSpecs();

    // Folders.
    /// Ends with "/".
    static std::string GetGameStorageDirectory();
    /// The game's own folder when the user has none for pictures.
    static std::string GetPictureStorageDirectory();
    /// "shot.png" gives "shot0001.png", or the number after the highest in the pictures folder.
    static std::string CreateNumberedFilenameInPhotoStorage(std::string_view a_filename);

    // Screenshots, as PNG. A picture above a size limit (in bytes; 0 for none) is halved, once.
    /// Stores the next frame, enlarged by the factor, in the pictures folder. The callback learns whether it is there.
    static void TakeScreenshot(std::string a_filename, int a_maxImageSize, Callback<bool> a_onComplete,
                               int a_superSizeFactor = 1);
    /// The same under the next numbered name.
    static void SaveScreenshotToPhotoAlbum(std::string_view a_filename, int a_maxImageSize,
                                           Callback<bool> a_onComplete = {});
    /// The bytes are empty when there is no picture to take.
    static void TakeScreenshotBytes(Callback<const std::string&> a_onComplete, int a_maxImageSize);
    /// Gives the file's size afterwards; 0 when it is missing.
    static std::int64_t RestrictImageFileSize(const Path& a_imagePath, std::int64_t a_maxImageFileSize);
    /// Half as wide and high. Throws std::invalid_argument for a texture whose pixels are not in memory.
    static Asset<Texture> DownsampleImage(const Texture& a_original);

    // System services.
    /// Calls the method of that name in the field list of every component on an active object.
    static void GlobalBroadcastMessage(std::string_view a_methodName, const Boxed& a_parameter = {});
    /// The handler learns whether the true button was chosen. Ignored while another dialog is open.
    static void ShowSystemDialog(const std::string& a_title, const std::string& a_message,
                                 const std::string& a_trueButton, const Text& a_falseButton,
                                 Callback<bool> a_completionHandler);
    static void AlertButtonClicked(const Text& a_buttonName);
    static void AlertCancelled() { AlertButtonClicked(""); }
    /// The offline page is a file among the assets.
    static void ShowWebPage(const std::string& a_url, const Text& a_offlineUrl = {});
    static bool IsAppInstalledOnDevice(std::string_view a_id);
    static bool HasCameraPermissions() { return Device::Current().HasCameraPermission(); }
    static std::string GetSystemCountry() { return Device::Current().Facts().country; }
    static std::string GetBundleVersion();
    static std::string GetBundleIdentifier() { return "com.kelvo.featherfoot"; }
    static std::string GetProductName() { return "Featherfoot"; }

    // Language. The game is in English only, so a key is its own text.
    static SystemLanguage GetSystemLanguageCode() { return Device::Current().Facts().language; }
    static std::string GetSystemLanguageString() { return EnumName(GetSystemLanguageCode()); }
    static bool HasLanguageOverride() { return false; }
    static SystemLanguage GetLanguageOverride() { return SystemLanguage::English; }
    static Text LanguageScriptToCountry(std::string_view a_language, std::string_view a_script);
    /// "en-US" equals "en_US".
    static bool LanguageStringCompare(std::string_view a_firstLang, std::string_view a_secondLang);
    static bool LocaliseKeyExists(std::string_view /*a_key*/, std::string_view /*a_sheetTitle*/ = {}) { return false; }
    static std::string Localise(std::string_view a_key, std::string_view /*a_sheetTitle*/ = {}) {
        return std::string(a_key);
    }
    /// A bad format is logged and gives the key.
    static std::string LocaliseFormat(std::string_view a_key, const BoxedArray& a_parameters);
    static std::string LocaliseFormatFromSheet(std::string_view a_key, std::string_view /*a_sheet*/,
                                               const BoxedArray& a_parameters) {
        return LocaliseFormat(a_key, a_parameters);
    }
    template <class T>
    static Asset<T> LocaliseAsset(std::string_view a_name) {
        return Assets::LoadResource<T>("Languages/Assets/EN/" + std::string(a_name));
    }
    static std::string LocaliseFontName(std::string_view a_fontKey);
    template <class FontType>
    static Asset<FontType> LocaliseFont(std::string_view a_fontKey, Asset<FontType> a_defaultFont) {
        const std::string name = LocaliseFontName(a_fontKey);
        if (name.empty()) return a_defaultFont;
        if (auto font = Assets::LoadResource<FontType>(name)) return font;
        LogError("Font: " + name + " doesn't exist", {k_sSystemChannel});
        return a_defaultFont;
    }
    static std::vector<std::string> LocaliseSheetNames() { return {}; }
    static std::map<std::string, std::string> LocaliseSheetEntries(std::string_view /*a_sheetTitle*/) { return {}; }

    // This platform has none of these.
    static bool KelvoStartScreenCast(int /*a_textureId*/, float /*a_aspectRatio*/, std::string_view /*a_screenTitle*/) {
        return false;
    }
    static void KelvoStopScreenCast() {}
    static void SetKeychainObject(std::string_view /*a_key*/, std::string_view /*a_value*/) {}
    static Text GetKeychainObject(std::string_view /*a_key*/) { return std::nullopt; }
    static void SetHeapFreeSpaceDivisor(int /*a_divisor*/) {}
    static void ShareImage(std::string_view /*a_imagePath*/, std::string_view /*a_subject*/) {}
    static void RequestCameraPermissions(std::string_view /*a_receiver*/, std::string_view /*a_callback*/) {}
    static void SetLanguageOverride(SystemLanguage /*a_language*/) {}
    static void ClearLanguageOverride() {}

private:
    struct DeviceList {
        static void Describe(Fields<DeviceList>& a_fields);

        std::vector<std::string> m_devices;  ///< exact model names
    };
    struct GPUList {
        static void Describe(Fields<GPUList>& a_fields);

        std::vector<std::string> m_gpus;  ///< name prefixes, in any case
    };
    struct LanguageGrouping {
        static void Describe(Fields<LanguageGrouping>& a_fields);

        std::string m_sName;
        std::vector<std::string> m_sLanguages;
    };

    void OnCreate() override;
    void OnDestroy() override;
    Routine MainThreadExecutor();
    void LoadDeviceIdentifier();
    int ComputePowerIndex() const;

    std::vector<LogChannel> m_logChannels;
    int m_nAndroidAlertDialogTheme = 3;
    bool m_bAndroidTVModeInEditor = false;
    std::vector<DeviceList> m_deviceQualityCategories;  ///< by power index
    std::vector<GPUList> m_gpuQualityCategories;        ///< by power index
    std::vector<LanguageGrouping> m_languageGroupings;

    std::map<std::string, std::size_t, std::less<>> m_dictLogChannels;  ///< indices into m_logChannels
    std::vector<std::function<void()>> m_executeOnMainThread;           ///< under the queue's lock
    std::atomic<bool> m_hasQueuedActions = false;
    std::string m_deviceId;
    std::optional<int> m_power;
};
