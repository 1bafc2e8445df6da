#pragma once

#include <array>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class RaceCar;
class Slider;
class Text;
struct CarBaseStats;

/// A slider and the label that shows its value.
class UICarStatBarDebug : public Component {
public:
    static void Describe(Fields<UICarStatBarDebug>& a_fields);

    int Value() const;
    void SetValue(float a_value);

private:
    void OnCreate() override;

    Handle<Slider> m_slider;
    Handle<Text> m_valueText;
};

/// Edits the base stats of a car on the track. The changes last as long as that car's object.
class UICarStatsPanelDebug : public Component {
public:
    static void Describe(Fields<UICarStatsPanelDebug>& a_fields);

    void ShowPanel(RaceCar& a_car, Callback<> a_onClose);
    void OnCloseButtonPressed();

private:
    std::array<std::pair<UICarStatBarDebug&, int&>, 7> BarsAndStats(CarBaseStats& a_stats) const;

    Handle<UICarStatBarDebug> m_powerStatBar;
    Handle<UICarStatBarDebug> m_topSpeedStatBar;
    Handle<UICarStatBarDebug> m_brakingStatBar;
    Handle<UICarStatBarDebug> m_tractionStatBar;
    Handle<UICarStatBarDebug> m_suspensionStatBar;
    Handle<UICarStatBarDebug> m_wipersStatBar;
    Handle<UICarStatBarDebug> m_offroadStatBar;

    Callback<> m_onCloseEvent;
    Handle<RaceCar> m_car;
};
