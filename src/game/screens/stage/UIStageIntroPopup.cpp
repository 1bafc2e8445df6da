/*
 * Introduces a track and, during an event, its stage, then starts the race through CloseAndRace.
 * RefreshContent takes the track from the payload and must come before Open, which does nothing
 * until m_hasTrack is set. For a stage, ShowStage fills in the texts and counters and decides
 * between the boost offer and the race container. The home button asks about forfeiting the event,
 * with an answer callback that is bound on the way in and cleared in Close.
 */
#include "game/screens/stage/UIStageIntroPopup.h"

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "foundation/utilities/StringExtensions.h"
#include "game/Game.h"
#include "game/analytics/Analytics.h"
#include "game/career/RaceEventManager.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/UIUtils.h"
#include "game/screens/common/UIYesNoPopup.h"
#include "game/screens/events/ForfeitQuestion.h"
#include "game/screens/stage/UIBoostItem.h"
#include "race/session/RaceManager.h"
#include "race/track/RaceTrack.h"
#include "ui/helpers/Markers.h"
#include "ui/screens/KelvoScreenManager.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UIStageIntroPopup);

void UIStageIntroPopup::Describe(Fields<UIStageIntroPopup>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_eventNameText).FIELD(m_stageNumber).FIELD(m_trackName);
    a_fields.FIELD(m_surfaceType).FIELD(m_trackImage).FIELD(m_raceContainer).FIELD(m_boostsContainer);
    a_fields.FIELD(m_currentBoostsContainer).METHOD(OnRaceButtonPressed).METHOD(OnHomeButtonPressed);
}

// Static, and closes the popup by name, so a boost card can call it without holding the popup.
void UIStageIntroPopup::CloseAndRace() {
    PlayUISound(AudioNames::SFXName::Choose);
    UIUtils::Screens().ClosePopup(PopupNames::StageIntroPopup);
    Game::Current().GetRaceManager().ResetRaceAndPlay(true);
}

void UIStageIntroPopup::Open() {
    if (m_hasTrack) KelvoScreenBase::Open();
}

void UIStageIntroPopup::Close() {
    ForfeitEventPopupClosed = {};
    KelvoScreenBase::Close();
}

void UIStageIntroPopup::RefreshContent(const Boxed& a_payload) {
    KelvoScreenBase::RefreshContent(a_payload);
    const auto* track = a_payload.Target<RaceTrack>();
    // Set before the early return, so that a refresh without a track also stops a later Open.
    m_hasTrack = track != nullptr;
    if (!track) return UIUtils::Screens().ClosePopup(PopupNames::StageIntroPopup);

    const RaceEventManager& events = Game::Current().GetRaceEventManager();
    // Outside an event stage this stays null, which hides the stage texts and counters and leaves
    // the plain race container.
    const RaceEventData* event = events.IsRacingStage() ? events.GetRaceEventData() : nullptr;
    m_stageNumber->Object().SetActive(event != nullptr);
    m_eventNameText->Object().SetActive(event != nullptr);
    m_currentBoostsContainer->SetActive(event != nullptr);
    // ShowStage also fills the stage texts, so it has to run for every stage, not only for one
    // with an offer. Stage numbers count from 1, the index from 0.
    const bool hasOffer = event && ShowStage(*event, events.RaceEventStageIndex() + 1);
    m_raceContainer->SetActive(!hasOffer);
    m_boostsContainer->SetActive(hasOffer);

    m_trackName->SetText(track->DisplayName());
    m_trackImage->SetSprite(Assets::Load<UISprite>(track->TrackSprite()));
    m_surfaceType->SetText(StringExtensions::ToUpper(EnumName(track->DefaultSurface())));
}

bool UIStageIntroPopup::ShowStage(const RaceEventData& a_event, int a_stageNumber) {
    m_stageNumber->SetText(Format("{0}/{1}", a_stageNumber, a_event.NumStages()));
    m_eventNameText->SetText(a_event.Name());
    ShowCurrentBoosts();

    const auto offer = a_event.GetBoostDataForStage(a_stageNumber);
    // An offer of nothing would leave no way to start the race.
    if (!offer || offer->BoostDatas.empty()) return false;
    // A stage whose boost has been applied makes no second offer, so the race container is shown
    // instead.
    if (RaceEventManager::GetRaceEventSaveData()->HasBoostBeenAppliedAtStage(a_stageNumber)) return false;
    ShowOffer(*offer);
    return true;
}

void UIStageIntroPopup::ShowOffer(const StageBoostData& a_offer) const {
    const auto cards = m_boostsContainer->GetComponentsInChildren<UIBoostItem>(true);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // With three cards and two boosts, the third card is hidden. Boosts beyond the number of
        // cards are not shown.
        const bool isUsed = i < a_offer.BoostDatas.size();
        if (isUsed) cards[i]->Init(a_offer.BoostDatas[i]);
        cards[i]->Object().SetActive(isUsed);
    }
}

void UIStageIntroPopup::ShowCurrentBoosts() const {
    int number = 0;
    for (UIBoostItem* counter : m_currentBoostsContainer->GetComponentsInChildren<UIBoostItem>()) {
        // The increment comes first, so the first counter gets type 1 and value 0 is skipped. The
        // type follows from the position alone, so reordering the counters in the template changes
        // what they show.
        const auto type = static_cast<BoostType>(++number);
        // This overload leaves the item without boost data, which makes it a counter.
        counter->Init(type, RaceEventManager::GetCurrentBoostAmount(type));
    }
}

void UIStageIntroPopup::OnWillTransitionIn() {
    KelvoScreenBase::OnWillTransitionIn();
    // Bound again on each way in, because Close clears it.
    ForfeitEventPopupClosed = {this, &UIStageIntroPopup::OnForfeitEventPopupClosed};
}

void UIStageIntroPopup::OnHomeButtonPressed() {
    AskToForfeitEvent(ForfeitEventPopupClosed);
}

void UIStageIntroPopup::OnForfeitEventPopupClosed(const BoxedArray& a_closeData) {
    // Any answer but yes leaves the popup open and the event running.
    if (!UIYesNoPopup::IsYes(a_closeData)) return;
    UIUtils::Screens().OpenScreen(ScreenNames::HomeScreen);
    UIUtils::Screens().ClosePopup(PopupNames::StageIntroPopup);
    Analytics::Event::ForfeitEvent();
}
