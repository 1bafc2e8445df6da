/*
 * Lets a car's base stats be edited with sliders while it is on the track. ShowPanel copies the
 * stats into the bars and remembers the car; closing copies the bars back and then calls the
 * owner's callback. BarsAndStats pairs each bar with its stat, so both directions use the same
 * table. ShowPanel has to come before the close button, since it supplies the car and the
 * callback.
 */
#include "game/screens/race/UICarStatsPanelDebug.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Format.h"
#include "race/car/RaceCar.h"

REGISTER_TYPE(UICarStatBarDebug);
REGISTER_TYPE(UICarStatsPanelDebug);

void UICarStatBarDebug::Describe(Fields<UICarStatBarDebug>& a_fields) {
    a_fields.Base<Component>().FIELD(m_slider).FIELD(m_valueText);
}

void UICarStatBarDebug::OnCreate() {
    // SetValue serves both the slider's own event and calls from code, so the label follows
    // either.
    m_slider->OnValueChanged().Add(this, &UICarStatBarDebug::SetValue);
}

int UICarStatBarDebug::Value() const {
    // The fraction is dropped, not rounded: 7.9 gives 7.
    return TruncateToInt(m_slider->Value());
}

void UICarStatBarDebug::SetValue(float a_value) {
    // Set without notifying, as the slider's event leads back to this method.
    m_slider->SetValueWithoutNotify(a_value);
    m_valueText->SetText(ToText(a_value));
}

void UICarStatsPanelDebug::Describe(Fields<UICarStatsPanelDebug>& a_fields) {
    a_fields.Base<Component>().FIELD(m_powerStatBar).FIELD(m_topSpeedStatBar).FIELD(m_brakingStatBar);
    a_fields.FIELD(m_tractionStatBar).FIELD(m_suspensionStatBar).FIELD(m_wipersStatBar).FIELD(m_offroadStatBar);
    a_fields.METHOD(OnCloseButtonPressed);
}

// The pairs hold references, so writing through the second member changes a_stats itself. Use them
// only while a_stats and the bars exist. A new stat needs a row here and a larger array size.
std::array<std::pair<UICarStatBarDebug&, int&>, 7> UICarStatsPanelDebug::BarsAndStats(CarBaseStats& a_stats) const {
    return {{{*m_powerStatBar, a_stats.m_powerStat},
             {*m_topSpeedStatBar, a_stats.m_topSpeedStat},
             {*m_brakingStatBar, a_stats.m_brakingStat},
             {*m_tractionStatBar, a_stats.m_tractionStat},
             {*m_suspensionStatBar, a_stats.m_suspensionStat},
             {*m_wipersStatBar, a_stats.m_wipersStat},
             {*m_offroadStatBar, a_stats.m_offroadStat}}};
}

void UICarStatsPanelDebug::ShowPanel(RaceCar& a_car, Callback<> a_onClose) {
    m_car = &a_car;
    m_onCloseEvent = std::move(a_onClose);
    // Sliders work in floats and the stats are ints, hence the cast here and the truncation in
    // Value().
    for (const auto& [bar, stat] : BarsAndStats(a_car)) bar.SetValue(static_cast<float>(stat));
}

void UICarStatsPanelDebug::OnCloseButtonPressed() {
    if (m_car) {
        // Although the pair is const, stat is a reference to an int of the car, so this assignment
        // changes the car.
        for (const auto& [bar, stat] : BarsAndStats(*m_car)) stat = bar.Value();
    }
    // Called after the stats are written, so an owner that restarts the race from here does so
    // with the new values.
    m_onCloseEvent();
}
