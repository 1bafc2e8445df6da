#pragma once

#include "engine/host/Device.h"

namespace AndroidAudioManager {

/// The media volume in the device's own steps; -1 where there is no service to ask.
inline int AndroidDeviceVolume() {
    return Device::Current().MediaVolume().value_or(-1);
}

}  // namespace AndroidAudioManager
