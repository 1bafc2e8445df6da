/*
 * Gives race lessons their handles to the race manager, taken once in Init, and to the race
 * screen, looked up at each opening.
 */
#include "game/tutorial/overlays/UIFtueRaceOverlay.h"

#include "game/Game.h"
#include "game/screens/race/UIRaceScreen.h"
#include "race/session/RaceManager.h"
#include "ui/screens/KelvoScreenManager.h"

void UIFtueRaceOverlay::Init() {
    UIFtueOverlay::Init();
    m_raceManager = &Game::Current().GetRaceManager();
}

void UIFtueRaceOverlay::Open() {
    UIFtueOverlay::Open();
    // Empty if the current screen is not a race screen.
    m_uiRaceScreen = dynamic_cast<UIRaceScreen*>(KelvoScreenManager::Instance()->CurrentScreen());
}

void UIFtueRaceOverlay::Interrupt(SceneObject& a_explanation) {
    m_raceManager->TogglePauseRace(true);
    m_uiRaceScreen->HideCovers();
    Reveal(a_explanation);
}
