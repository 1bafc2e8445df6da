#pragma once

#include "game/tutorial/overlays/UIFtueOverlay.h"

class RaceManager;
class UIRaceScreen;

/// A lesson that is given over the race screen.
class UIFtueRaceOverlay : public UIFtueOverlay {
public:
    void Init() override;
    void Open() override;

protected:
    /// Holds the race, even one that the player has just paused, and shows the explanation.
    void Interrupt(SceneObject& a_explanation);

    Handle<RaceManager> m_raceManager;
    Handle<UIRaceScreen> m_uiRaceScreen;  ///< empty until the lesson first opens
};
