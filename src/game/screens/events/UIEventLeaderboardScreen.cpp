/*
 * Shows the result of a stage, then the standings, and moves the event on. RefreshContent takes
 * the times from the payload and shows a spinner. Once the screen is in, the other drivers are
 * simulated, and OnSimComplete records the stage, fills both lists and enables the continue
 * button. The first press swaps the results for the standings and the second asks for the next
 * race. m_resultsData and m_receivedOnSimComplete together keep a stage from being recorded twice.
 */
#include "game/screens/events/UIEventLeaderboardScreen.h"

#include <algorithm>

#include "engine/animation/animator/Animator.h"
#include "engine/canvas/UIRect.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "game/analytics/Analytics.h"
#include "game/career/RaceEventManager.h"
#include "game/screens/MenuSounds.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/UIUtils.h"
#include "game/screens/common/UIYesNoPopup.h"
#include "game/screens/events/ForfeitQuestion.h"
#include "game/screens/events/UILeaderboardScrollerItem.h"
#include "game/tutorial/FTUEManager.h"
#include "race/session/RaceManager.h"
#include "race/session/TrackSimulation.h"
#include "race/track/RaceTrack.h"
#include "ui/controls/KelvoButton.h"
#include "ui/displays/SpinnerElement.h"
#include "ui/screens/KelvoScreenManager.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UIEventLeaderboardScreen);

namespace {

using AudioNames::SFXName;
using ScreenState = UIEventLeaderboardScreen::ScreenState;

constexpr auto k_slideIn = "SlideIn";
constexpr auto k_slideOut = "SlideOut";

/// Shows a row for each entry, in order, and hides the rows that are left over. Results leave out who did not race.
void FillRows(std::vector<Handle<UILeaderboardScrollerItem>>& a_rows, const RaceEventEntries& a_entries,
              ScreenState a_list, const Template& a_rowTemplate, const ScrollView& a_view) {
    // The next free row, which falls behind the entries when some are skipped. With 10 results, 4
    // of them without a time, rows 0 to 5 are shown and any others hidden.
    std::size_t used = 0;
    // Grows but never shrinks, so rows made for a longer list are kept for reuse.
    a_rows.resize(std::max(a_rows.size(), a_entries.size()));
    for (const auto& entry : a_entries) {
        if (a_list == ScreenState::RaceResults && entry->lastRaceTime == 0.0f) continue;
        UIUtils::FillSlot(a_rows[used++], a_rowTemplate, a_view.Content()->Object()).Init(*entry, a_list);
    }
    for (std::size_t i = 0; i < a_rows.size(); ++i) {
        // A slot can still be empty here, since a skipped entry counts towards the size but gets
        // no row.
        if (a_rows[i]) a_rows[i]->Object().SetActive(i < used);
    }
}

}  // namespace

void UIEventLeaderboardScreen::Describe(Fields<UIEventLeaderboardScreen>& a_fields) {
    a_fields.Base<FTUEScreenBase>().FIELD(m_leaderboardScrollRect).FIELD(m_raceResultsScrollRect);
    a_fields.FIELD(m_leaderboardItemTemplate).FIELD(m_raceResultsItemTemplate).FIELD(m_eventNameText);
    a_fields.FIELD(m_stageNumberTexts).FIELD(m_continueButtonText).FIELD(m_dropZoneInfoText).FIELD(m_coinsEarned);
    a_fields.FIELD(m_trackName).FIELD(m_penaltyTime).FIELD(m_dropZone).FIELD(m_dropZoneInfoContainer);
    a_fields.FIELD(m_loadingScreen).FIELD(m_loadingSpinner).METHOD(OnContinueButtonPressed).METHOD(OnHomeButtonPressed);
}

void UIEventLeaderboardScreen::Init() {
    FTUEScreenBase::Init();
    // Here, and not in the first frame, so that no simulation can end unheard.
    Game::Current().GetTrackSimulation().SimComplete.Add(this, &UIEventLeaderboardScreen::OnSimComplete);
    // Each animator sits on the parent of its scroll view, so switching the animator's object on
    // or off does the same for the whole list.
    m_leaderboardAnimator = m_leaderboardScrollRect->Object().Parent()->GetComponent<Animator>();
    m_raceResultsAnimator = m_raceResultsScrollRect->Object().Parent()->GetComponent<Animator>();
}

void UIEventLeaderboardScreen::Close() {
    ForfeitEventPopupClosed = {};
    // A stage left before the other drivers' times came in, by a forfeit, is not recorded when they do.
    m_resultsData.reset();
    FTUEScreenBase::Close();
}

void UIEventLeaderboardScreen::RefreshContent(const Boxed& a_payload) {
    FTUEScreenBase::RefreshContent(a_payload);
    // Each refresh starts again at the results, with both lists hidden because their rows are not
    // refilled until OnSimComplete.
    m_screenState = ScreenState::RaceResults;
    m_leaderboardAnimator->Object().SetActive(false);
    m_raceResultsAnimator->Object().SetActive(false);
    m_loadingSpinner->StartSpinner();

    // Without a payload HasStageToRecord stays false, so no simulation is started from here and
    // the continue button is not enabled.
    m_resultsData = a_payload.As<PayloadData>();
    if (!m_resultsData) Log::Error("UIEventLeaderboardScreen: No payload data received!");
    m_receivedOnSimComplete = false;
    // May still be on from the press of continue that asked for this race.
    m_loadingScreen->SetActive(false);

    const RaceEventManager& events = Game::Current().GetRaceEventManager();
    m_raceEventData = events.GetRaceEventData();
    m_currentTrack = Game::Current().GetRaceManager().CurrentTrack();
    if (m_raceEventData) ShowStage(*m_raceEventData, events.RaceEventStageIndex());
    m_trackName->SetText(m_currentTrack ? m_currentTrack->DisplayName() : "");

    const int coins = m_resultsData ? m_resultsData->CoinsAwarded : 0;
    m_coinsEarned->SetText(coins > 0 ? Format("+{0}", coins) : "");
    m_continueButtonText->SetText("LOADING...");
    SetContinueButtonReady(false);
}

void UIEventLeaderboardScreen::SetContinueButtonReady(bool a_ready) const {
    // Dimmed while it would do nothing, so that the player does not tap at it.
    if (auto* button = m_continueButtonText->GetComponentInParent<KelvoButton>()) button->SetInteractable(a_ready);
}

void UIEventLeaderboardScreen::ShowStage(const RaceEventData& a_event, int a_stageIndex) {
    m_eventNameText->SetText(a_event.Name());
    // The index counts from 0, so index 0 of 8 stages reads "Stage 1/8".
    for (const auto& label : m_stageNumberTexts)
        label->SetText(Format("Stage {0}/{1}", a_stageIndex + 1, a_event.NumStages()));

    // With 5 stages before the drop zone, index 3 leaves 2 and reads "Stages until Drop Zone: 1",
    // index 4 leaves 1 and announces it for the next stage, and index 5 leaves 0 and shows the
    // zone itself.
    const int stagesToGo = a_event.NumStagesBeforeDropZone() - a_stageIndex;
    // Kept in a member because StartLesson needs it later, when the standings appear.
    m_dropZoneActive = stagesToGo <= 0;
    m_dropZone->SetActive(m_dropZoneActive);
    m_dropZoneInfoContainer->SetActive(!m_dropZoneActive);
    if (m_dropZoneActive) return;
    m_dropZoneInfoText->SetText(stagesToGo == 1 ? "Drop Zone begins next stage!"
                                                : Format("Stages until Drop Zone: {0}", stagesToGo - 1));
}

void UIEventLeaderboardScreen::OnWillTransitionIn() {
    FTUEScreenBase::OnWillTransitionIn();
    // OnHomeButtonPressed hands this to the forfeit question, so it has to be bound before the
    // player can press home.
    ForfeitEventPopupClosed = {this, &UIEventLeaderboardScreen::OnForfeitEventPopupClosed};
    StopUILoop(SFXName::CheeringLoop);
    StartMainTheme();
}

// True while a stage still waits to be recorded. It is asked before the simulation starts and
// again when it ends, because the screen may have closed in between. A true result also promises
// that m_raceEventData and the save data are not null, which its callers rely on.
bool UIEventLeaderboardScreen::HasStageToRecord() const {
    return m_resultsData && !m_receivedOnSimComplete && m_raceEventData && RaceEventManager::GetRaceEventSaveData();
}

void UIEventLeaderboardScreen::OnHasTransitionedIn() {
    FTUEScreenBase::OnHasTransitionedIn();
    if (!HasStageToRecord()) return;
    const RaceEventSaveData& saveData = *RaceEventManager::GetRaceEventSaveData();
    const Game& game = Game::Current();
    // The outcome is not returned here. It arrives through SimComplete, which Init subscribed to.
    game.GetTrackSimulation().StartSimulateRace(m_currentTrack, saveData.RaceEventLeaderboardList,
                                                saveData.CurrentOpponent(),
                                                game.GetRaceEventManager().RaceDifficulty());
}

void UIEventLeaderboardScreen::OnSimComplete() {
    // The signal can come when there is nothing to record: after Close has dropped the times, or
    // once this stage is already in the save data.
    if (!m_resultsData || !HasStageToRecord()) return;
    // A copy, so the times for analytics at the end do not depend on m_resultsData still being
    // set.
    const PayloadData stage = *m_resultsData;
    RaceEventSaveData& saveData = *RaceEventManager::GetRaceEventSaveData();
    saveData.RaceFinished(stage.PlayerTime, stage.OpponentTime);
    // From here HasStageToRecord is false, so another signal is ignored, and
    // OnContinueButtonPressed starts to respond.
    m_receivedOnSimComplete = true;
    PlayUISound(SFXName::Swoosh2);

    // Read only after RaceFinished, so that the rows show the event with this stage included.
    m_raceEventLeaderboard = saveData.RaceEventLeaderboardList;
    m_raceResultsList = saveData.RaceResultsList;
    PopulateRaceResults();
    PopulateLeaderboard(saveData);

    m_loadingSpinner->StopSpinner();
    m_continueButtonText->SetText("CONTINUE");
    SetContinueButtonReady(true);
    // Switched on before the trigger, because RefreshContent had turned this list off.
    m_raceResultsAnimator->Object().SetActive(true);
    m_raceResultsAnimator->SetTrigger(k_slideIn);
    Analytics::Event::RaceComplete(stage.PlayerTime, stage.OpponentTime);
}

void UIEventLeaderboardScreen::PopulateRaceResults() {
    FillRows(m_raceResultsScrollerItems, m_raceResultsList, ScreenState::RaceResults, *m_raceResultsItemTemplate,
             *m_raceResultsScrollRect);
}

void UIEventLeaderboardScreen::PopulateLeaderboard(const RaceEventSaveData& a_saveData) {
    FillRows(m_leaderboardScrollerItems, m_raceEventLeaderboard, ScreenState::Leaderboard, *m_leaderboardItemTemplate,
             *m_leaderboardScrollRect);
    // Only drivers who went out in earlier rounds are taken off; those from the last round still
    // count. With 20 entries, 6 eliminated in total, 2 of them last round, and a zone of 2
    // drivers, the marker gets index 20 - 4 - 2 = 14.
    const int eliminatedEarlier = a_saveData.NumDriversEliminatedTotal() - a_saveData.NumDriversEliminatedLastRound();
    m_dropZone->SetSiblingIndex(static_cast<int>(m_raceEventLeaderboard.size()) - eliminatedEarlier -
                                m_raceEventData->NumDriversInDropZone());

    const float penalty = RaceEventManager::GetPenaltyTimeForQuittingMidRace();
    // The parent is switched rather than the text, so whatever surrounds the time goes with it.
    m_penaltyTime->Object().Parent()->SetActive(penalty > 0.0f);
    if (penalty > 0.0f) m_penaltyTime->SetText(Format("({0} seconds)", penalty));
}

void UIEventLeaderboardScreen::OnContinueButtonPressed() {
    // Guards the action itself, apart from the button being dimmed: until the stage is recorded
    // there is nothing to show or move on from.
    if (!m_receivedOnSimComplete) return;
    if (m_screenState == ScreenState::RaceResults) return ShowStandings();
    m_loadingScreen->SetActive(true);
    // Called whether or not a stage is left; only the button's label, set in ShowStandings, tells
    // the two apart.
    Game::Current().GetRaceEventManager().NextRaceInEvent();
}

void UIEventLeaderboardScreen::ShowStandings() {
    // The standings were filled in OnSimComplete along with the results, so they only need to be
    // switched on and slid in.
    m_leaderboardAnimator->Object().SetActive(true);
    m_raceResultsAnimator->SetTrigger(k_slideOut);
    m_leaderboardAnimator->SetTrigger(k_slideIn);
    m_continueButtonText->SetText(RaceEventManager::IsRaceEventInProgress() ? "NEXT STAGE" : "CONTINUE");
    // Makes the next press of continue move the event on instead of coming back here.
    m_screenState = ScreenState::Leaderboard;
    PlayUISound(SFXName::Swoosh1);
    StartLesson();
}

// Starts at most one lesson each time. The drop zone lesson waits until the leaderboard lesson is
// completed, so if both are due, the drop zone is explained at a later stage.
void UIEventLeaderboardScreen::StartLesson() const {
    FTUEManager* tutorial = FTUEManager::Instance();
    if (!tutorial) return;
    if (!FTUEManager::HasUserCompletedFTUEFlow(FTUEFlowNames::LeaderboardExplanation)) {
        tutorial->StartFTUEFlow(FTUEFlowNames::LeaderboardExplanation);
    } else if (m_dropZoneActive && !FTUEManager::HasUserCompletedFTUEFlow(FTUEFlowNames::DropzoneExplanation)) {
        tutorial->StartFTUEFlow(FTUEFlowNames::DropzoneExplanation);
    }
}

void UIEventLeaderboardScreen::OnHomeButtonPressed() {
    AskToForfeitEvent(ForfeitEventPopupClosed);
}

void UIEventLeaderboardScreen::OnForfeitEventPopupClosed(const BoxedArray& a_closeData) {
    // A no, or a popup closed without an answer, leaves the player on this screen with the stage
    // untouched.
    if (!UIYesNoPopup::IsYes(a_closeData)) return;
    UIUtils::Screens().OpenScreen(ScreenNames::HomeScreen);
    Analytics::Event::ForfeitEvent();
}
