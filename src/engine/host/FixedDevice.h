#pragma once

#include "engine/host/Device.h"

/// A made-up machine that answers the same everywhere, for runs without a window. A test may change any answer.
class FixedDevice : public Device {
public:
    FixedDevice();

    /// Makes a new one the world's device.
    static FixedDevice& Install();

    const DeviceFacts& Facts() const override { return facts; }
    Capacity Memory() const override { return memory; }
    std::uint64_t ProcessMemory() const override { return processMemory; }
    Capacity Storage() const override { return storage; }
    std::optional<NetworkInfo> ActiveNetwork() const override { return network; }
    std::optional<Path> PicturesFolder() const override { return picturesFolder; }
    std::string AdvertisingIdentifier() const override { return advertisingIdentifier; }

    DeviceFacts facts;
    Capacity memory{.total = 8ull << 30, .free = 4ull << 30};
    std::uint64_t processMemory = 256ull << 20;
    Capacity storage{.total = 64ull << 30, .free = 32ull << 30};
    std::optional<NetworkInfo> network = NetworkInfo{.kind = NetworkInfo::Kind::Wifi};
    std::optional<Path> picturesFolder;
    std::string advertisingIdentifier;
};
