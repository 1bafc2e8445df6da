/*
 * Supplies a device with set answers when the world has none. The first Device::Current call
 * installs it, and later calls find it there.
 */
#include "engine/host/FixedDevice.h"

#include <memory>

#include "engine/scene/World.h"

Device& Device::Current() {
    Device* installed = World::FindService<Device>();
    return installed ? *installed : FixedDevice::Install();
}

FixedDevice::FixedDevice()
    : facts{.manufacturer = "Kelvo",
            .model = "Headless",
            .name = "headless",
            .operatingSystem = "Linux 6.1",
            .processorType = "Fixed processor",
            .processorCount = 8,
            .memoryMegabytes = 8192,
            .graphics = {.name = "Fixed graphics"},
            .dotsPerInch = 96.0f,
            .languageCode = "en",
            .country = "GB",
            .installIdentifier = "0123456789abcdef"} {}

FixedDevice& FixedDevice::Install() {
    const auto device = std::make_shared<FixedDevice>();
    World::Current().Install<Device>(device);
    // The local pointer lets go on return, so the reference lasts only as long as the world keeps
    // the device.
    return *device;
}
