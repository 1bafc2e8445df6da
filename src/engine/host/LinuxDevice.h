#pragma once

#include "engine/host/Device.h"

class Host;
class SettingsStore;

/// The real machine. Its install identifier is drawn at random on the first run and kept in the settings; nothing that
/// identifies the machine itself goes into it.
class LinuxDevice final : public Device {
public:
    LinuxDevice(const Host& a_host, SettingsStore& a_settings);

    const DeviceFacts& Facts() const override { return m_facts; }
    Capacity Memory() const override;
    std::uint64_t ProcessMemory() const override;
    Capacity Storage() const override;
    std::optional<NetworkInfo> ActiveNetwork() const override;
    std::optional<Path> PicturesFolder() const override;

private:
    Path m_dataFolder;
    DeviceFacts m_facts;
};
