/*
 * Opening one of these lessons hides its explanation and reveals it after a delay, unless the
 * overlay closes first.
 */
#include "game/tutorial/overlays/UIFtueExplanations.h"

#include "engine/scene/SceneObject.h"

REGISTER_TYPE(UIFtueLeaderboardIntro);
REGISTER_TYPE(UIFtueDropzone);

void UIFtueExplanation::Describe(Fields<UIFtueExplanation>& a_fields) {
    a_fields.Base<UIFtueOverlay>().FIELD(m_delayBeforeShowing);
}

void UIFtueExplanation::Open() {
    // Hidden before the base opens the overlay, so that it does not show ahead of the delay.
    Explanation().SetActive(false);
    UIFtueOverlay::Open();
    DoAfter(m_delayBeforeShowing, {this, [this] { Reveal(Explanation()); }});
}

void UIFtueLeaderboardIntro::Describe(Fields<UIFtueLeaderboardIntro>& a_fields) {
    a_fields.Base<UIFtueExplanation>().FIELD(m_leaderboardFTUEInfo);
}

void UIFtueDropzone::Describe(Fields<UIFtueDropzone>& a_fields) {
    a_fields.Base<UIFtueExplanation>().FIELD(m_dropzoneFTUEInfo);
}
