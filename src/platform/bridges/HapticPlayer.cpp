/*
 * Turns three parameterless methods, described so that they can be bound by name, into one routed
 * UI event that carries the strength. No state is kept between calls.
 */
#include "platform/bridges/HapticPlayer.h"

#include "platform/bridges/KelvoCalendar.h"
#include "ui/names/ActionNames.h"
#include "ui/names/KelvoUIEventCode.h"

REGISTER_TYPE(HapticPlayer);
// The calendar's methods are all inline in its header; its registration is made here.
REGISTER_TYPE(KelvoCalendar);

namespace {

void Vibrate(HapticFeedbackType a_type) {
    RouteUIEvent(KelvoUIEventCode::HapticFeedback, a_type);
}

}  // namespace

void HapticPlayer::Describe(Fields<HapticPlayer>& a_fields) {
    a_fields.Base<Component>().METHOD(VibrateLight).METHOD(VibrateMedium).METHOD(VibrateHeavy);
}

void HapticPlayer::VibrateLight() const {
    Vibrate(HapticFeedbackType::ImpactLight);
}

void HapticPlayer::VibrateMedium() const {
    Vibrate(HapticFeedbackType::ImpactMedium);
}

void HapticPlayer::VibrateHeavy() const {
    Vibrate(HapticFeedbackType::ImpactHeavy);
}
