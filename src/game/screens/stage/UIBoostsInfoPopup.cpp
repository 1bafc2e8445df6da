/*
 * Opens the popup as its base does, then reports it to analytics.
 */
#include "game/screens/stage/UIBoostsInfoPopup.h"

#include "game/analytics/Analytics.h"

REGISTER_TYPE(UIBoostsInfoPopup);

void UIBoostsInfoPopup::Open() {
    KelvoScreenBase::Open();
    Analytics::Event::BoostsInfoClicked();
}
