/*
 * Fills the practice results from the race manager, which still holds the track, the player's car
 * and the split of the race just run. RefreshContent does all the display work, and the split
 * decides which labels show. The two buttons either start the same track again through Practice or
 * open the track popup.
 */
#include "game/screens/practice/UIPracticeResultsScreen.h"

#include <algorithm>
#include <cmath>

#include "game/Game.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/UIUtils.h"
#include "game/screens/practice/Practice.h"
#include "race/car/RaceCar.h"
#include "race/session/RaceManager.h"
#include "race/track/RaceTrack.h"
#include "ui/screens/KelvoScreenManager.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UIPracticeResultsScreen);

void UIPracticeResultsScreen::Describe(Fields<UIPracticeResultsScreen>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_trackName).FIELD(m_playerTime).FIELD(m_personalBest);
    a_fields.FIELD(m_newPersonalBest).FIELD(m_personalBestTimeSplit);
    a_fields.METHOD(OnRestartButtonPressed).METHOD(OnChangeTrackButtonPressed);
}

void UIPracticeResultsScreen::RefreshContent(const Boxed& a_payload) {
    KelvoScreenBase::RefreshContent(a_payload);
    const RaceManager& race = Game::Current().GetRaceManager();
    // Without a track or a car there is no result to read, so the labels keep what they had.
    if (!race.CurrentTrack() || !race.PlayerCar()) return;
    PlayUISound(AudioNames::SFXName::Swoosh1, 0.5f);
    m_trackName->SetText(race.CurrentTrack()->DisplayName());
    m_playerTime->SetText(UIUtils::Seconds(race.PlayerCar()->RaceTimer()));

    // A faster lap has replaced the stored best already.
    const float split = race.PersonalBestTimeSplit();
    const bool hadBest = !std::isinf(split);
    // Adding a gain back gives the best that was beaten. With an old best of 62.0 and a lap of
    // 61.2, the split is -0.8 and the stored best is now 61.2, so 61.2 + 0.8 shows 62.0. A slower
    // lap has a positive split, which min turns into 0, so the stored best shows unchanged.
    m_personalBest->SetText(hadBest ? UIUtils::Seconds(race.GetCurrentTrackBestTime() - std::min(split, 0.0f)) : "-");
    m_personalBestTimeSplit->SetEnabled(hadBest);
    // With no earlier best the split is infinite, but the label has just been disabled, so that
    // text stays out of sight.
    Practice::ShowSplit(*m_personalBestTimeSplit, split);

    const bool isNewBest = Practice::IsNewPersonalBest(split);
    m_newPersonalBest->SetEnabled(isNewBest);
    if (isNewBest) PlayUISound(AudioNames::SFXName::NewPB, 0.5f);
}

void UIPracticeResultsScreen::OnRestartButtonPressed() {
    Practice::StartRace(TrackReference(Game::Current().GetRaceManager().CurrentTrackRef()));
}

void UIPracticeResultsScreen::OnChangeTrackButtonPressed() {
    UIUtils::Screens().OpenPopup(PopupNames::TrackSelectPopup);
}
