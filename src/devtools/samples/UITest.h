#pragma once

#include "engine/scene/Component.h"

/// A second after it starts, asks for a screen that the screen manager must refuse.
class UITest final : public Component {
public:
    static void ShowMainScreen();

private:
    void OnStart() override;
};
