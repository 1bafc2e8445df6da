#pragma once

#include "engine/scene/Component.h"

/// The player's ears: sound is heard only while one of these is enabled, and waits while the game is minimised.
class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool a_paused) override;
};
