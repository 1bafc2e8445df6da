#pragma once

#include "engine/host/Device.h"
#include "engine/scene/Component.h"

class ScreenOrientationSetter final : public Component {
public:
    static void Describe(Fields<ScreenOrientationSetter>& a_fields);

    ScreenOrientation screenOrientation = ScreenOrientation::LandscapeLeft;

private:
    void OnStart() override;
};
