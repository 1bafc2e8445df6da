/*
 * Sums up the event from the race event manager's event and save data; the payload only goes to
 * the base class. RefreshContent decides once whether the event was completed, and that picks the
 * headline, the sound and whether the finish position shows. The continue button ends the event,
 * opens the home screen and stops the fireworks.
 */
#include "game/screens/events/UIEventEndedScreen.h"

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "game/career/RaceEventManager.h"
#include "game/screens/MenuSounds.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/UIUtils.h"
#include "ui/helpers/Markers.h"
#include "ui/screens/KelvoScreenManager.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UIEventEndedScreen);

using AudioNames::SFXName;

void UIEventEndedScreen::Describe(Fields<UIEventEndedScreen>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_eventNameText).FIELD(m_eventNumStagesText).FIELD(m_stageReached);
    a_fields.FIELD(m_coinPrize).FIELD(m_eventFinishPosition).FIELD(m_finishPositionContainer);
    a_fields.FIELD(m_previousBestContainer).FIELD(m_podiumBadge).FIELD(m_podiumColours).METHOD(OnContinueButtonPressed);
}

void UIEventEndedScreen::RefreshContent(const Boxed& a_payload) {
    KelvoScreenBase::RefreshContent(a_payload);
    const RaceEventManager& events = Game::Current().GetRaceEventManager();
    const RaceEventData* event = events.GetRaceEventData();
    const RaceEventSaveData* saveData = RaceEventManager::GetRaceEventSaveData();
    // Without an event or its save data the texts stay as they were and no sound plays.
    if (!event || !saveData) return;

    const int stagesRaced = events.RaceEventStageIndex();
    const int position = saveData->CurrentPlayerEventPosition();
    // With 10 stages the index must be 10 and the player still in. A player eliminated in the last
    // stage has not completed the event.
    const bool completed = !saveData->Player()->isEliminated && stagesRaced == event->NumStages();
    m_eventNumStagesText->SetText(Format("{0} Stages", event->NumStages()));
    m_finishPositionContainer->SetActive(completed);
    m_previousBestContainer->SetActive(false);
    m_stageReached->SetText(Format(completed ? "COMPLETED ALL {0} STAGES!" : "REACHED STAGE {0}!", stagesRaced));
    m_eventNameText->SetText(event->Name());
    m_eventFinishPosition->SetText(UIUtils::PositionString(position));
    ShowPodium(position);
    m_coinPrize->SetText(ToText(saveData->TotalCoinsAwarded()));

    PlayUISound(completed ? SFXName::EndOfEventComplete : SFXName::EndOfEventEliminated, 0.5f);
    // Loops until the continue button stops it.
    if (completed && position == 1) StartUILoop(SFXName::EventWinFireworks, 0.35f);
}

void UIEventEndedScreen::ShowPodium(int a_position) const {
    if (!m_podiumBadge) return;
    // With three colours, position 2 takes index 1 and position 4 hides the badge. Position 0 is
    // refused too, as it would give index -1.
    const bool isOnPodium = a_position >= 1 && a_position <= std::ssize(m_podiumColours);
    m_podiumBadge->Object().SetActive(isOnPodium);
    if (isOnPodium) m_podiumBadge->SetColor(m_podiumColours[a_position - 1]);
}

void UIEventEndedScreen::OnContinueButtonPressed() {
    Game::Current().GetRaceEventManager().EndRaceEvent();
    UIUtils::Screens().OpenScreen(ScreenNames::HomeScreen);
    // Asked for after each event, although the loop is only started for a completed win.
    StopUILoop(SFXName::EventWinFireworks);
}
