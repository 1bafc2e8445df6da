/*
 * Lets the player pick a track from a dropdown, shows its picture and starts a practice race on
 * it. The dropdown's event stores the index in m_selectedIndex, and both the picture and the OK
 * button look the track up from there. RefreshContent fills the options, while OnWillTransitionIn
 * connects the event.
 */
#include "game/screens/practice/UITrackSelectPopup.h"

#include "game/Game.h"
#include "game/screens/UIUtils.h"
#include "game/screens/practice/Practice.h"
#include "race/track/RaceTrackList.h"
#include "ui/controls/GatedControls.h"
#include "ui/helpers/Markers.h"
#include "ui/screens/KelvoScreenManager.h"

REGISTER_TYPE(UITrackSelectPopup);

namespace {

// The index comes from a dropdown filled by GetAllTrackIds(), so that list and RaceTrackSetups()
// have to be in the same order.
const RaceTrackList::RaceTrackSetup& TrackAt(int a_index) {
    return Game::Current().GetRaceTrackList().RaceTrackSetups().at(a_index);
}

}  // namespace

void UITrackSelectPopup::Describe(Fields<UITrackSelectPopup>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_dropdown).FIELD(m_trackImage);
    a_fields.METHOD(OnOkButtonPressed).METHOD(OnCancelButtonPressed);
}

void UITrackSelectPopup::RefreshContent(const Boxed& a_payload) {
    KelvoScreenBase::RefreshContent(a_payload);
    m_dropdown->SetOptions(Game::Current().GetRaceTrackList().GetAllTrackIds());
    // Looks up a track at once, with index 0 on first use, so the track list must not be empty.
    ShowTrackPicture();
}

void UITrackSelectPopup::OnWillTransitionIn() {
    KelvoScreenBase::OnWillTransitionIn();
    // The popup can come in many times. Removing the old handler first keeps a single one
    // attached.
    m_dropdown->OnValueChanged().RemoveAll(this);
    m_dropdown->OnValueChanged().Add(this, &UITrackSelectPopup::OnDropdownValueChanged);
}

void UITrackSelectPopup::OnDropdownValueChanged(int a_index) {
    m_selectedIndex = a_index;
    ShowTrackPicture();
}

void UITrackSelectPopup::ShowTrackPicture() const {
    m_trackImage->SetSprite(UIUtils::TrackPicture(TrackAt(m_selectedIndex).TrackID()));
}

void UITrackSelectPopup::OnOkButtonPressed() {
    // The track is looked up only now, so the last index stored is the one raced.
    Practice::StartRace(TrackAt(m_selectedIndex).RaceTrackRef());
    UIUtils::Screens().ClosePopup(PopupNames::TrackSelectPopup);
}

void UITrackSelectPopup::OnCancelButtonPressed() {
    UIUtils::Screens().ClosePopup(PopupNames::TrackSelectPopup);
}
