#pragma once

#include <array>

#include "engine/host/FixedDevice.h"
#include "presentation/rendering/DeviceQuality.h"

/// Starts up as a machine of that tier does. Once for each world.
inline void BecomeTier(int a_tier) {
    constexpr std::array k_chips{"Mali-400 MP", "llvmpipe", "Fixed graphics", "NVIDIA GeForce"};
    FixedDevice::Install().facts.graphics.name = k_chips.at(a_tier);
    DeviceQuality::Create();
}
