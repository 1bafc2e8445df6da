/*
 * Shows the result of a race from its payload and holds the player there until the stage is
 * recorded. RefreshContent stores the payload, locks the continue button and fills the labels.
 * OnSimComplete then records the times and unlocks the button, called either by the simulation's
 * event or directly when no simulation is running. The stored payload and the received flag decide
 * whether that call may act. RefreshContent has to come before Open, which closes the screen if no
 * payload is stored.
 */
#include "game/screens/practice/UIRaceResultsScreen.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/Game.h"
#include "game/career/RaceEventManager.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/UIUtils.h"
#include "game/screens/practice/Practice.h"
#include "race/session/RaceManager.h"
#include "race/session/TrackSimulation.h"
#include "race/track/RaceTrack.h"
#include "ui/controls/KelvoButton.h"
#include "ui/screens/KelvoScreenManager.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UIRaceResultsScreen);

void UIRaceResultsScreen::Describe(Fields<UIRaceResultsScreen>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_trackName).FIELD(m_playerTime).FIELD(m_opponentTime);
    a_fields.FIELD(m_opponentName).FIELD(m_newPersonalBest).FIELD(m_resultText).FIELD(m_timeSplit);
    a_fields.FIELD(m_coinsText).FIELD(m_continueButton);
}

void UIRaceResultsScreen::Init() {
    KelvoScreenBase::Init();
    // The subscription is made once and lasts across refreshes, so the handler itself has to tell
    // whether a call matters.
    Game::Current().GetTrackSimulation().SimComplete.Add(this, &UIRaceResultsScreen::OnSimComplete);
}

void UIRaceResultsScreen::Open() {
    m_payloadData ? KelvoScreenBase::Open() : CloseImmediate(false);
}

void UIRaceResultsScreen::RefreshContent(const Boxed& a_payload) {
    KelvoScreenBase::RefreshContent(a_payload);
    // Cleared before anything else can call OnSimComplete, or the flag from the last race would
    // block this one.
    m_receivedOnSimComplete = false;
    m_continueButton->SetInteractable(false);
    // This replaces the last race's payload, and is left empty when the boxed value yields no
    // PayloadData.
    m_payloadData = a_payload.As<PayloadData>();
    if (!m_payloadData) {
        Log::Error("UIRaceResultsScreen: No payload data received!");
        return UIUtils::Screens().OpenScreen(ScreenNames::EventLeaderboardScreen);
    }
    ShowResult(*m_payloadData);
    // A simulation that has already ended will send no more event for this race, so the button
    // would stay locked without this call.
    if (!TrackSimulation::SimInProgress()) OnSimComplete();
}

void UIRaceResultsScreen::ShowResult(const PayloadData& a_result) const {
    const RaceManager& race = Game::Current().GetRaceManager();
    const RaceEventSaveData* saveData = RaceEventManager::GetRaceEventSaveData();
    PlayUISound(AudioNames::SFXName::Swoosh1, 0.5f);
    m_trackName->SetText(race.CurrentTrack() ? race.CurrentTrack()->DisplayName() : "");
    // Without save data the name is empty and only the colon shows.
    m_opponentName->SetText((saveData ? saveData->CurrentOpponentName() : "") + ":");
    m_resultText->SetText(a_result.PlayerWon ? "YOU WON!" : "YOU LOST");
    m_coinsText->SetText(Format("+{0}", a_result.CoinsAwarded));
    m_playerTime->SetText(UIUtils::Seconds(a_result.PlayerTime));
    m_opponentTime->SetText(UIUtils::Seconds(a_result.OpponentTime));
    // Positive when the player was slower: 62.5 against 61.0 gives 1.5, shown with a plus in red.
    Practice::ShowSplit(*m_timeSplit, a_result.PlayerTime - a_result.OpponentTime);

    const bool isNewBest = Practice::IsNewPersonalBest(race.PersonalBestTimeSplit());
    m_newPersonalBest->SetEnabled(isNewBest);
    if (isNewBest) PlayUISound(AudioNames::SFXName::NewPB, 0.5f);
}

void UIRaceResultsScreen::OnSimComplete() {
    // Recording twice would enter the same race again, so a second call for one refresh stops
    // here, as does one without a payload.
    if (!m_payloadData || m_receivedOnSimComplete) return;
    if (RaceEventSaveData* saveData = RaceEventManager::GetRaceEventSaveData()) {
        saveData->RaceFinished(m_payloadData->PlayerTime, m_payloadData->OpponentTime);
    }
    // Unlocked even when there is no save data to record into, so the player can still leave.
    m_continueButton->SetInteractable(true);
    m_receivedOnSimComplete = true;
}
