/*
 * Puts the forfeit question in the yes or no popup with its default buttons and reports that it
 * was shown. The answer goes to the caller's callback, which has to act on it.
 */
#include "game/screens/events/ForfeitQuestion.h"

#include <utility>

#include "game/analytics/Analytics.h"
#include "game/screens/UIUtils.h"
#include "game/screens/common/UIYesNoPopup.h"
#include "ui/screens/KelvoScreenManager.h"

void AskToForfeitEvent(Callback<const BoxedArray&> a_onClosed) {
    const UIYesNoPopup::YesNoPopupPayloadData question{"Forfeit Current Event?",
                                                       "Are you sure you want to forfeit the current race event?"};
    UIUtils::Screens().OpenPopup(PopupNames::YesNoConfirmation, question, std::move(a_onClosed));
    Analytics::Event::ForfeitEventPopupShown();
}
