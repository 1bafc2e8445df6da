#pragma once

#include "foundation/serializable/SerializableEnum.h"

// Each entry is the identifier of one of the screen manager's templates.
NAMED_ENUM(ScreenNames, None, HomeScreen, RaceScreen, CarSelectScreen, EventLeaderboardScreen, EventSelectScreen,
           EventEndedScreen, PracticeResultsScreen, RaceResultsScreen, UpgradeScreen);
NAMED_ENUM(PopupNames, None, GenericInfo, YesNoConfirmation, TrackSelectPopup, StageIntroPopup, SettingsPopup,
           BoostsInfoPopup);
NAMED_ENUM(OverlayNames, None, FTUE_FirstRace_RaceControls, FTUE_FirstRace_RewindMechanic,
           FTUE_Mechanics_RacingLinePowerup, FTUE_Event_Leaderboard, FTUE_Event_Dropzone);

using ScreenNamesClass = SerializableEnum<ScreenNames>;
using PopupNamesClass = SerializableEnum<PopupNames>;
using OverlayNamesClass = SerializableEnum<OverlayNames>;

/// An overlay that a screen may open or keep closed. In data: [name, state].
class OptionalOverlayNamesClass : public OverlayNamesClass {
public:
    /// A one-shot state becomes None once it has been acted on.
    NESTED_ENUM(StateName, None, Active, Disabled, ActiveOneShot, DisabledOneShot);

    OptionalOverlayNamesClass(OverlayNames a_name = OverlayNames::None, StateName a_state = StateName::None)
        : OverlayNamesClass(a_name), m_state(a_state) {}

    StateName State() const { return m_state; }
    void SetState(StateName a_state) { m_state = a_state; }

private:
    StateName m_state;
};

template <>
struct Codec<OptionalOverlayNamesClass> {
    static void Read(const DataReader& a_reader, OptionalOverlayNamesClass& a_overlay) {
        const auto items = a_reader.Items(2, 2);
        a_overlay = {items[0].Read<OverlayNames>(), items[1].Read<OptionalOverlayNamesClass::StateName>()};
    }
};
