/*
 * Declares the screen that follows a stage, built around two lists of driver rows: the stage's
 * results and the event's standings. Each list has its own scroll view, row template, entries, row
 * handles and animator, and a state value tells which of the two is meant.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "game/career/StagePayload.h"
#include "game/tutorial/FTUEScreenBase.h"
#include "race/drivers/RaceEventEntry.h"

class Animator;
class KelvoTextPro;
class RaceEventData;
class RaceEventSaveData;
class RaceTrack;
class ScrollView;
class SpinnerElement;
// A declaration is enough for the row handles below. The row's own header includes this one for
// ScreenState, so including it here would make the two headers depend on each other.
class UILeaderboardScrollerItem;

/// After a stage: has the other drivers race it off screen, records it, then shows its results and the standings.
class UIEventLeaderboardScreen : public FTUEScreenBase {
public:
    using PayloadData = StagePayload;
    // A row's Init takes this value too, to choose between the split time of a result and the
    // totals of a standing.
    NESTED_ENUM(ScreenState, RaceResults, Leaderboard);

    static void Describe(Fields<UIEventLeaderboardScreen>& a_fields);

    void Init() override;
    void Close() override;
    void RefreshContent(const Boxed& a_payload) override;
    void OnWillTransitionIn() override;
    void OnHasTransitionedIn() override;

    /// Acts once for each opening.
    void OnSimComplete();
    void PopulateRaceResults();
    // Takes a reference, so the caller must already have a save; the manager hands it out as a
    // pointer that can be null.
    void PopulateLeaderboard(const RaceEventSaveData& a_saveData);

    void OnContinueButtonPressed();
    void OnHomeButtonPressed();
    static void OnForfeitEventPopupClosed(const BoxedArray& a_closeData);

    Callback<const BoxedArray&> ForfeitEventPopupClosed;

private:
    bool HasStageToRecord() const;
    void ShowStage(const RaceEventData& a_event, int a_stageIndex);
    void SetContinueButtonReady(bool a_ready) const;
    void ShowStandings();
    void StartLesson() const;

    /// Each list's parent has the animator that slides it in and out.
    Handle<ScrollView> m_leaderboardScrollRect;
    Handle<ScrollView> m_raceResultsScrollRect;
    Asset<Template> m_leaderboardItemTemplate;
    Asset<Template> m_raceResultsItemTemplate;
    Handle<KelvoTextPro> m_eventNameText;
    std::vector<Handle<KelvoTextPro>> m_stageNumberTexts;
    Handle<KelvoTextPro> m_continueButtonText;
    Handle<KelvoTextPro> m_dropZoneInfoText;
    Handle<KelvoTextPro> m_coinsEarned;
    Handle<KelvoTextPro> m_trackName;
    Handle<KelvoTextPro> m_penaltyTime;
    Handle<SceneObject> m_dropZone;  ///< a divider among the leaderboard's rows
    Handle<SceneObject> m_dropZoneInfoContainer;
    Handle<SceneObject> m_loadingScreen;
    Handle<SpinnerElement> m_loadingSpinner;

    ScreenState m_screenState = ScreenState::RaceResults;
    RaceEventEntries m_raceEventLeaderboard;
    RaceEventEntries m_raceResultsList;
    std::vector<Handle<UILeaderboardScrollerItem>> m_leaderboardScrollerItems;
    std::vector<Handle<UILeaderboardScrollerItem>> m_raceResultsScrollerItems;
    bool m_receivedOnSimComplete = false;
    // Null until an event is set. The screen holds a plain pointer, so the event's data must
    // outlive its use here.
    const RaceEventData* m_raceEventData = nullptr;
    // Empty means that no payload is held, which a default payload could not tell apart from a
    // real one.
    std::optional<PayloadData> m_resultsData;
    Handle<RaceTrack> m_currentTrack;
    Handle<Animator> m_leaderboardAnimator;
    Handle<Animator> m_raceResultsAnimator;
    bool m_dropZoneActive = false;
};
