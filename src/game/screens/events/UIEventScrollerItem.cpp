/*
 * Fills one card of the event row with an event's name, stage count, last track and the player's
 * best result, and starts the event when its button is pressed. Init settles the lock first, then
 * paints the card, then writes dashes that ShowEvent replaces where there is a result. A card
 * without an event keeps its template's texts and answers a press with a popup instead of a race.
 */
#include "game/screens/events/UIEventScrollerItem.h"

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "foundation/utilities/StringExtensions.h"
#include "game/Game.h"
#include "game/analytics/Analytics.h"
#include "game/career/RaceEventManager.h"
#include "game/catalogues/RaceEventData.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/UIUtils.h"
#include "game/screens/common/UIGenericInfoPopup.h"
#include "ui/controls/KelvoButton.h"
#include "ui/helpers/Markers.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UIEventScrollerItem);

void UIEventScrollerItem::Describe(Fields<UIEventScrollerItem>& a_fields) {
    // The lock and the event are not listed here, as SetLocked and Init supply them at run time.
    a_fields.Base<Component>().FIELD(m_eventLocked).FIELD(m_eventName).FIELD(m_numberOfStages).FIELD(m_bestStage);
    a_fields.FIELD(m_bestStageNumber).FIELD(m_bestFinishingPosition).FIELD(m_background).FIELD(m_textBackground);
    a_fields.FIELD(m_completedEventTick).FIELD(m_trackImage).FIELD(m_triangleImages).FIELD(m_backgroundSprite);
    a_fields.FIELD(m_backgroundLockedSprite).FIELD(m_textBGSprite).FIELD(m_textBGLockedSprite);
    a_fields.FIELD(m_defaultArrowColour).FIELD(m_lockedArrowColour).FIELD(m_lockedInfoContainer).FIELD(m_playButton);
    a_fields.METHOD(OnPlayButtonPressed);
}

void UIEventScrollerItem::Init(const RaceEventData* a_raceEventData, int a_previousEventBestFinish) {
    m_raceEventData = a_raceEventData;
    // Init can open the lock but never closes it, so a reused card needs SetLocked before each
    // Init. A best finish of 2, or the 0 passed when no event comes before, leaves the lock as it
    // was.
    if (a_previousEventBestFinish == 1) m_eventLocked = false;
    UpdateUIBasedOnLockedState();
    // Resets what an earlier Init wrote, since ShowEvent leaves these labels alone when the player
    // has no result yet.
    m_bestStageNumber->SetText("-");
    m_bestFinishingPosition->SetText("-");
    if (m_raceEventData) ShowEvent(*m_raceEventData);
}

void UIEventScrollerItem::ShowEvent(const RaceEventData& a_event) {
    m_eventName->SetText(StringExtensions::ToUpper(a_event.Name()));
    m_numberOfStages->SetText(Format("{0} STAGES", a_event.NumStages()));
    // Indices start at 0, so an event of 5 stages asks for track 4. Without a track the card keeps
    // the picture it has.
    if (const std::string* lastTrack = a_event.GetTrackIdAtIndex(a_event.NumStages() - 1)) {
        m_trackImage->SetSprite(UIUtils::TrackPicture(*lastTrack));
    }

    const int bestStage = RaceEventManager::GetBestStageInEvent(a_event);
    const int bestFinish = RaceEventManager::GetBestFinishInEvent(a_event);
    // Knocked out in the last stage, a player has raced every stage but has no finish to show.
    const bool isComplete = bestStage == a_event.NumStages() && bestFinish > 0;
    // With 5 stages, a best stage of 5 and a best finish of 3 reads COMPLETE with the position. A
    // best stage of 5 and a finish of 0 reads BEST STAGE 5 and keeps the dash for the position.
    m_bestStage->SetText(isComplete ? "COMPLETE" : "BEST STAGE");
    m_completedEventTick->SetEnabled(isComplete);
    if (isComplete) {
        m_bestStageNumber->SetText("");
        m_bestFinishingPosition->SetText(UIUtils::PositionString(bestFinish));
    } else if (bestStage != 0) {
        m_bestStageNumber->SetText(ToText(bestStage));
    }
}

void UIEventScrollerItem::UpdateUIBasedOnLockedState() {
    m_background->SetSprite(m_eventLocked ? m_backgroundLockedSprite : m_backgroundSprite);
    m_textBackground->SetSprite(m_eventLocked ? m_textBGLockedSprite : m_textBGSprite);
    for (const auto& triangle : m_triangleImages)
        triangle->SetColor(m_eventLocked ? m_lockedArrowColour : m_defaultArrowColour);
    m_bestStageNumber->SetEnabled(!m_eventLocked);
    m_bestFinishingPosition->SetEnabled(!m_eventLocked);
    m_lockedInfoContainer->SetActive(m_eventLocked);
    m_playButton->Object().SetActive(!m_eventLocked);
}

void UIEventScrollerItem::OnPlayButtonPressed() {
    if (m_raceEventData) {
        PlayUISound(AudioNames::SFXName::StartEvent, 0.5f);
        // Listeners run before the event starts, which lets the select screen put up its loading
        // screen ahead of the work.
        PlayButtonPressed();
        Game::Current().GetRaceEventManager().StartRaceEvent(m_raceEventData);
    } else {
        PlayUISound(AudioNames::SFXName::ButtonPress2, 0.5f);
        UIGenericInfoPopup::Show("Coming Soon!", "Event is not currently available. Please check back again soon!");
        Analytics::Event::FutureEventClicked();
    }
}
