#pragma once

#include "engine/scene/Component.h"

/// Asks for a tap of the device's vibration, for binding to the events of controls. Nothing on this platform answers.
class HapticPlayer final : public Component {
public:
    static void Describe(Fields<HapticPlayer>& a_fields);

    void VibrateLight() const;
    void VibrateMedium() const;
    void VibrateHeavy() const;
};
