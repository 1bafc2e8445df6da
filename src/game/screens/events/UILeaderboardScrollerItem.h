/*
 * Declares a row that serves both lists of the leaderboard screen with one class and two
 * templates. Init can be called again on the same row with a new entry, as it keeps no entry of
 * its own.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "engine/scene/Component.h"
#include "game/screens/events/UIEventLeaderboardScreen.h"

class KelvoImage;
class KelvoTextPro;

/// One driver's row, in a stage's results or in the standings.
class UILeaderboardScrollerItem : public Component {
public:
    static void Describe(Fields<UILeaderboardScrollerItem>& a_fields);

    void Init(const RaceEventEntry& a_entry, UIEventLeaderboardScreen::ScreenState a_screenState);
    // Leaves the penalty, elimination and position change labels alone; ShowPositionChange colours
    // its own.
    void SetTextColour(Color a_colour);

private:
    void ShowStanding(const RaceEventEntry& a_entry, bool a_isOpponent);
    // Positive for places gained, negative for places lost and 0 for no change.
    void ShowPositionChange(int a_placesGained);
    void HidePositionChange();

    Handle<KelvoImage> m_background;
    Color m_defaultBackgroundColour;
    Color m_playerBackgroundColour;
    Color m_opponentBackgroundColour;
    Color m_dropZoneBackgroundColour;
    Color m_defaultTextColour;
    // Also serves as a mark: a name in this colour makes the position change white, so it must
    // differ from the default text colour.
    Color m_highlightedTextColour;
    Color m_moveUpPositionIndicatorColour;
    Color m_moveDownPositionIndicatorColour;

    Handle<KelvoTextPro> m_position;
    Handle<KelvoTextPro> m_positionSuffix;
    Handle<KelvoTextPro> m_name;
    Handle<KelvoTextPro> m_lastRaceTime;
    Handle<SceneObject> m_newPersonalBestContainer;

    // A row of the results has this,
    Handle<KelvoTextPro> m_splitTime;
    // and a row of the standings has these.
    Handle<SceneObject> m_leaderboardInfo;
    Handle<KelvoTextPro> m_eliminatedText;
    Handle<KelvoTextPro> m_totalTime;
    Handle<KelvoTextPro> m_penaltyTime;
    Handle<KelvoTextPro> m_numPositionsChanged;
    Handle<KelvoImage> m_positionChangeArrow;
};
