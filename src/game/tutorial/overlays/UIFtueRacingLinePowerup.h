#pragma once

#include "game/tutorial/overlays/UIFtueRaceOverlay.h"

/// Holds the first race that shows the racing line, to explain its colours.
class UIFtueRacingLinePowerup : public UIFtueRaceOverlay {
public:
    static void Describe(Fields<UIFtueRacingLinePowerup>& a_fields);

    void Open() override;
    void OnContinueFTUEPress();

private:
    Handle<SceneObject> m_ftueStepInfo;
};
