#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Files.h"
#include "engine/core/data/Enum.h"
#include "engine/core/math/Math.h"

NAMED_ENUM(DeviceType, Unknown, Handheld, Console, Desktop);
NAMED_ENUM(SystemLanguage, Unknown, Arabic, Chinese, Czech, Danish, Dutch, English, Finnish, French, German, Greek,
           Hebrew, Hungarian, Indonesian, Italian, Japanese, Korean, Norwegian, Polish, Portuguese, Russian, Spanish,
           Swedish, Thai, Turkish, Ukrainian, Vietnamese);

NAMED_ENUM(ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation);

struct GraphicsFacts {
    std::string name;
    std::string version;
    std::string vendor;
    int memoryMegabytes = 0;  ///< 0 when the driver does not say
    int shaderLevel = 0;      ///< 30 for shading language 3.0
    int maxTextureSize = 0;
    int renderTargetCount = 0;
    bool fullFeatureSet = false;  ///< all of OpenGL ES 3.0: any texture size, 3D and cube targets, instancing, shadows
    bool computeShaders = false;
    bool sparseTextures = false;
};

/// What does not change while the program runs.
struct DeviceFacts {
    std::string manufacturer;
    std::string model;
    std::string name;
    DeviceType type = DeviceType::Desktop;
    bool isTelevision = false;
    std::string operatingSystem;  ///< with its version: "Linux 6.1"
    std::string processorType;
    int processorCount = 1;
    int memoryMegabytes = 0;
    GraphicsFacts graphics;
    float dotsPerInch = 0.0f;  ///< 0 when unknown
    bool hasAccelerometer = false;
    bool hasGyroscope = false;
    bool hasVibration = false;
    bool hasLocationService = false;

    SystemLanguage language = SystemLanguage::English;
    std::string languageCode;  ///< "en"
    std::string country;       ///< "GB"; empty when the locale names none

    std::string installIdentifier;  ///< random, and the same for as long as the data folder lasts
    std::vector<std::string> commandLine;
    std::optional<std::string> launchArguments;  ///< from a launcher that passes them as one text
};

/// In bytes.
struct Capacity {
    std::uint64_t total = 0;
    std::uint64_t free = 0;
};

struct NetworkInfo {
    enum class Kind { Mobile, Wifi, Wired };

    Kind kind = Kind::Wired;
    bool connected = true;
    int mobileSubtype = 0;  ///< the radio technology's number
};

/// The machine's facts and the services of its operating system. Install one with World::Install<Device>.
class Device {
public:
    virtual ~Device() = default;

    /// The installed one; a FixedDevice when none has been installed.
    static Device& Current();

    virtual const DeviceFacts& Facts() const = 0;
    virtual Capacity Memory() const = 0;
    /// In bytes.
    virtual std::uint64_t ProcessMemory() const = 0;
    /// Of the drive that holds the data folder.
    virtual Capacity Storage() const = 0;
    virtual std::optional<NetworkInfo> ActiveNetwork() const = 0;
    /// The user's shared pictures folder, if there is one.
    virtual std::optional<Path> PicturesFolder() const = 0;

    /// Whether an answer will come. It may come at once.
    virtual bool RequestAdvertisingIdentifier(const Callback<const std::string&>& a_onAnswer) {
        const std::string id = AdvertisingIdentifier();
        if (!id.empty()) a_onAnswer(id);
        return !id.empty();
    }

    // A desktop has none of these.
    virtual std::string AdvertisingIdentifier() const { return {}; }
    virtual bool IsAppInstalled(std::string_view /*a_package*/) const { return false; }
    virtual bool HasCameraPermission() const { return false; }
    virtual std::optional<int> MediaVolume() const { return std::nullopt; }
    /// What the accelerometer reads, in units of gravity.
    virtual Vec3 Acceleration() const { return {}; }
    virtual void SetScreenOrientation(ScreenOrientation /*a_orientation*/) {}
    virtual void AddToGallery(const Path& /*a_picture*/, std::string_view /*a_title*/) {}
};
