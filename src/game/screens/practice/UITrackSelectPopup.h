/*
 * Declares a popup that remembers the chosen track by its index, which the picture and the OK
 * button share.
 */
#pragma once

#include "ui/screens/KelvoScreenBase.h"

class KelvoDropdown;
class KelvoImage;

/// Chooses a track to practise on.
class UITrackSelectPopup : public KelvoScreenBase {
public:
    static void Describe(Fields<UITrackSelectPopup>& a_fields);

    void RefreshContent(const Boxed& a_payload) override;
    void OnWillTransitionIn() override;

    void OnDropdownValueChanged(int a_index);
    void OnOkButtonPressed();
    void OnCancelButtonPressed();

private:
    void ShowTrackPicture() const;

    Handle<KelvoDropdown> m_dropdown;
    Handle<KelvoImage> m_trackImage;

    // Kept between openings, as neither a refresh nor a cancel resets it.
    int m_selectedIndex = 0;
};
