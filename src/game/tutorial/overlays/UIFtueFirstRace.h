#pragma once

#include "game/tutorial/overlays/UIFtueRaceOverlay.h"

class Image;

/// The throttle lesson: the race waits on the line until the player has revved the engine for long enough.
class UIFtueFirstRace : public UIFtueRaceOverlay {
public:
    static void Describe(Fields<UIFtueFirstRace>& a_fields);

    void Open() override;
    void Close() override;

private:
    void OnUpdate() override;
    void OnThrottleDown();
    void OnThrottleUp();
    void Launch();

    float m_accelerationTimerDuration = 2.0f;  ///< seconds of throttle, which need not be in one go
    Handle<Image> m_progressBar;               ///< optional; filled as they add up

    float m_accelerationTimer = 0.0f;
    bool m_finished = true;
};
