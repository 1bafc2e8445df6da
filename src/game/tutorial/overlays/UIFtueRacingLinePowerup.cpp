/*
 * Lets the race run for half a second with the info panel hidden, then interrupts it with that
 * panel; the continue button toggles the pause and hands over to the base.
 */
#include "game/tutorial/overlays/UIFtueRacingLinePowerup.h"

#include "race/session/RaceManager.h"

REGISTER_TYPE(UIFtueRacingLinePowerup);

void UIFtueRacingLinePowerup::Describe(Fields<UIFtueRacingLinePowerup>& a_fields) {
    a_fields.Base<UIFtueOverlay>().FIELD(m_ftueStepInfo).METHOD(OnContinueFTUEPress);
}

void UIFtueRacingLinePowerup::Open() {
    constexpr float k_secondsToSeeTheLine = 0.5f;
    m_ftueStepInfo->SetActive(false);
    UIFtueRaceOverlay::Open();
    DoAfter(k_secondsToSeeTheLine, {this, [this] { Interrupt(*m_ftueStepInfo); }});
}

void UIFtueRacingLinePowerup::OnContinueFTUEPress() {
    // This is a toggle, so it resumes the race only if the race is paused at this moment.
    m_raceManager->TogglePauseRace();
    OnContinueFTUEPressed();
}
