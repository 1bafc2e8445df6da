/*
 * Fills one driver's row from a race entry. Init writes what both lists share and picks the
 * colours for the player, the current opponent or anyone else; a results row then gets its split
 * time, while a standings row goes on to ShowStanding. That adds the total, any penalty,
 * elimination and the places gained or lost. The order matters, because later steps repaint or
 * read the colours set by earlier ones.
 */
#include "game/screens/events/UILeaderboardScrollerItem.h"

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "game/career/RaceEventManager.h"
#include "game/screens/UIUtils.h"
#include "race/session/RaceManager.h"
#include "ui/helpers/Markers.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(UILeaderboardScrollerItem);

void UILeaderboardScrollerItem::Describe(Fields<UILeaderboardScrollerItem>& a_fields) {
    a_fields.Base<Component>().FIELD(m_background).FIELD(m_defaultBackgroundColour).FIELD(m_playerBackgroundColour);
    a_fields.FIELD(m_opponentBackgroundColour).FIELD(m_dropZoneBackgroundColour).FIELD(m_defaultTextColour);
    a_fields.FIELD(m_highlightedTextColour).FIELD(m_moveUpPositionIndicatorColour);
    a_fields.FIELD(m_moveDownPositionIndicatorColour).FIELD(m_position).FIELD(m_positionSuffix).FIELD(m_name);
    a_fields.FIELD(m_lastRaceTime).FIELD(m_newPersonalBestContainer).FIELD(m_splitTime).FIELD(m_leaderboardInfo);
    a_fields.FIELD(m_eliminatedText).FIELD(m_totalTime).FIELD(m_penaltyTime).FIELD(m_numPositionsChanged);
    a_fields.FIELD(m_positionChangeArrow);
}

void UILeaderboardScrollerItem::Init(const RaceEventEntry& a_entry,
                                     UIEventLeaderboardScreen::ScreenState a_screenState) {
    m_position->SetText(ToText(a_entry.position));
    m_positionSuffix->SetText(UIUtils::PositionSuffix(a_entry.position));
    m_name->SetText(a_entry.name);
    m_lastRaceTime->SetText(UIUtils::Seconds(a_entry.lastRaceTime));

    const RaceEventSaveData* saveData = RaceEventManager::GetRaceEventSaveData();
    // The opponent is recognised by name, so another driver with the same name would be coloured
    // alike. Without save data nobody is marked as the opponent.
    const bool isOpponent = !a_entry.isPlayer && saveData && a_entry.name == saveData->CurrentOpponentName();
    const Color rivalColour = isOpponent ? m_opponentBackgroundColour : m_defaultBackgroundColour;
    m_background->SetColor(a_entry.isPlayer ? m_playerBackgroundColour : rivalColour);
    SetTextColour(a_entry.isPlayer ? m_highlightedTextColour : m_defaultTextColour);
    // A negative split means that the player was faster than the best time it is measured against.
    m_newPersonalBestContainer->SetActive(a_entry.isPlayer &&
                                          Game::Current().GetRaceManager().PersonalBestTimeSplit() < 0.0f);

    // A results row must not go further: ShowStanding uses labels without a check that just the
    // standings rows have.
    if (a_screenState == UIEventLeaderboardScreen::ScreenState::Leaderboard) return ShowStanding(a_entry, isOpponent);
    // A split of zero leaves the label blank rather than showing a plus sign with no gap behind
    // it.
    if (m_splitTime) m_splitTime->SetText(a_entry.splitTime != 0.0f ? "+" + UIUtils::Seconds(a_entry.splitTime) : "");
}

void UILeaderboardScrollerItem::SetTextColour(Color a_colour) {
    // The two kinds of row have different labels, so a missing one is skipped.
    for (const auto& label : {m_name, m_position, m_positionSuffix, m_lastRaceTime, m_totalTime, m_splitTime}) {
        if (label) label->SetColor(a_colour);
    }
}

void UILeaderboardScrollerItem::ShowStanding(const RaceEventEntry& a_entry, bool a_isOpponent) {
    if (m_totalTime) m_totalTime->SetText(UIUtils::Seconds(a_entry.totalTime));
    // The penalty belongs to the player alone; for other drivers it is 0, which hides the label.
    const float penalty = a_entry.isPlayer ? RaceEventManager::GetPenaltyTimeForQuittingMidRace() : 0.0f;
    m_penaltyTime->Object().SetActive(penalty > 0.0f);
    m_penaltyTime->SetText(Format("+{0}", penalty));
    m_leaderboardInfo->SetActive(!a_entry.isEliminated);
    m_eliminatedText->SetEnabled(a_entry.isEliminated);

    // The player and the opponent keep their own colours even inside the drop zone. An eliminated
    // driver there shows no position change either.
    if (!a_entry.isPlayer && !a_isOpponent && a_entry.inDropZone) {
        m_background->SetColor(m_dropZoneBackgroundColour);
        SetTextColour(m_highlightedTextColour);
        if (a_entry.isEliminated) return HidePositionChange();
    }
    // At stage index 0 there is no earlier standing to compare with.
    if (Game::Current().GetRaceEventManager().RaceEventStageIndex() <= 0) return HidePositionChange();
    // Position 1 is the top, so going from 5 to 3 gives 2 places gained, and from 3 to 5 gives -2.
    ShowPositionChange(a_entry.prevPosition - a_entry.position);
}

void UILeaderboardScrollerItem::ShowPositionChange(int a_placesGained) {
    Color colour = m_defaultTextColour;
    if (a_placesGained != 0)
        colour = a_placesGained > 0 ? m_moveUpPositionIndicatorColour : m_moveDownPositionIndicatorColour;
    // Recognises a highlighted row by the colour of its name, so SetTextColour must have run
    // before this.
    if (m_name->GetColor() == m_highlightedTextColour) colour = k_white;

    m_numPositionsChanged->SetEnabled(true);
    m_numPositionsChanged->SetColor(colour);
    // Only a gain needs its sign written: 2 becomes +2, while -2 already carries its minus.
    m_numPositionsChanged->SetText(a_placesGained == 0 ? "-"
                                                       : Format(a_placesGained > 0 ? "+{0}" : "{0}", a_placesGained));
    m_positionChangeArrow->SetEnabled(a_placesGained != 0);
    m_positionChangeArrow->SetColor(colour);
    // The arrow points up as drawn, and half a turn about the x axis flips it for a loss. Setting
    // 0 otherwise clears the flip of an earlier Init.
    m_positionChangeArrow->GetTransform().SetLocalRotation(FromEuler({a_placesGained < 0 ? 180.0f : 0.0f, 0.0f, 0.0f}));
}

void UILeaderboardScrollerItem::HidePositionChange() {
    m_positionChangeArrow->SetEnabled(false);
    m_numPositionsChanged->SetEnabled(false);
}
