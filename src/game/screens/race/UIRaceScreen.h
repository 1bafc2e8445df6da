#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/math/Color.h"
#include "game/screens/race/UIRaceScreenFeedbackController.h"
#include "game/tutorial/FTUEScreenBase.h"
#include "race/session/RaceState.h"
#include "race/track/RoadSurfaceType.h"

class Button;
class KelvoButton;
class KelvoImage;
class KelvoTextPro;
class RaceCar;
class RaceManager;
class SpinnerElement;
class UICarStatsPanelDebug;
class UIRevCounterDial;

/// Minutes, seconds and hundredths: "01:05:43".
std::string FormatRaceTime(float a_seconds);

/// The display and the controls of a race. It only watches the race and passes the player's wishes on; it never steps
/// it. UIRaceScreenDisplay.cpp holds what is shown and heard.
class UIRaceScreen : public FTUEScreenBase {
public:
    static void Describe(Fields<UIRaceScreen>& a_fields);

    void Init() override;
    void Open() override;
    void Close() override;
    bool CanFTUEFlowStart(FTUEFlowNames a_ftueFlow) const override;

    bool RapidActionStart(RapidActionType a_action, const std::string& a_custom, SceneObject* a_source) override;
    void RapidActionEnd(RapidActionType a_action, const std::string& a_custom, SceneObject* a_source) override;
    void OnThrottleDown();
    void OnThrottleUp();
    bool IsThrottleHeld() const { return m_isThrottleHeld; }

    /// Unless forced, it needs a rewind to be on offer and the race to be running.
    void OnRewindButtonPressed(bool a_force);
    void OnPauseButtonPressed();
    void OnHomeButtonPressed();
    void OnCarStatsButtonPressed();
    void OnResetButtonPressed();
    void SetCameraIndex(int a_cameraIndex);

    /// Takes the pause cover and the stat editor away, and leaves the race as it is.
    void HideCovers();
    void ForceShowRewindButton();
    void ForceUpdateRaceTimerText();
    void UpdateRewindPipsColours();
    void SetRewindButtonInteractable(bool a_interactable, bool a_setTransparency);

    Multicast<> OnThrottleDownEvent;
    Multicast<> OnThrottleUpEvent;

private:
    /// Behind the cover the world stands still, its effects and animations included, which follow the game's clock.
    void ShowPauseCover(bool a_shown);
    using FeedbackType = UIRaceScreenFeedbackController::FeedbackType;

    void OnUpdate() override;

    // UIRaceScreen.cpp
    Routine ListenToPlayerCar();
    void StopListening();
    void OnRaceStart();
    void OnRaceStateChange(RaceState a_state);
    void OnRewindAvailabilityStateChange(bool a_available) { SetRewindButtonInteractable(a_available, true); }
    void OnPlayerFinishedRace();

    // UIRaceScreenDisplay.cpp
    void SetUpRewindPips();
    void ShowRaceDetails();
    void ShowStageDetails();
    void UpdateCountdown();
    void UpdateGauges(const RaceCar& a_car, bool a_onStartLine);
    void UpdateThrottleImage(bool a_throttle);
    void OnPlayerCarSurfaceChange(RoadSurfaceType a_surface);
    void OnPlayerCarSpunOut();
    void OnPlayerCarGoodCorner();
    void ShowStatMessage(std::string_view a_statName, float a_stat);
    bool IsPlayerRacing() const;

    Handle<KelvoTextPro> m_coinsText;
    Handle<KelvoTextPro> m_countdownText;
    Handle<KelvoTextPro> m_raceTimeText;
    Handle<KelvoTextPro> m_personalBestTimeText;
    Handle<SceneObject> m_personalBestTimeContent;
    Handle<KelvoTextPro> m_trackName;
    Handle<SceneObject> m_eventInfoContainer;
    Handle<KelvoTextPro> m_eventStageNumberText;
    Handle<KelvoTextPro> m_eventStageNumberTotalText;
    Handle<SceneObject> m_opponentContainer;
    Handle<KelvoTextPro> m_opponentName;
    Handle<KelvoTextPro> m_opponentCarName;  ///< optional

    std::vector<Handle<KelvoImage>> m_revCounters;
    Handle<KelvoImage> m_revCounterBG;
    Handle<UIRevCounterDial> m_revCounterDial;
    Handle<KelvoTextPro> m_playerCarGear;
    Handle<KelvoTextPro> m_playerCarRPM;
    Handle<KelvoTextPro> m_playerCarSpeed;
    Handle<KelvoImage> m_throttleButtonImage;

    Handle<KelvoImage> m_rewindImage;
    Handle<SpinnerElement> m_rewindingSpinner;
    Handle<KelvoButton> m_rewindButton;
    std::vector<Handle<SceneObject>> m_rewindButtonEffects;
    Handle<SceneObject> m_rewindPipsContainer;
    Color m_rewindPipsActiveColour;
    Color m_rewindPipsInactiveColour;

    Handle<Button> m_carStatEditButton;
    Handle<UICarStatsPanelDebug> m_carStatsPanel;
    Handle<SceneObject> m_raceEndWaitingForOpponent;
    Handle<SceneObject> m_pausedOverlay;
    std::optional<float> m_timeScaleBeforePause;  ///< while the pause cover is up
    Handle<UIRaceScreenFeedbackController> m_raceFeedbackController;

    Handle<RaceManager> m_raceManager;
    Handle<RaceCar> m_playerCar;  ///< recorded at each start, with the two below
    float m_playerCarRestingRPM = 0.0f;
    float m_playerCarRedlineRPM = 0.0f;
    Handle<CanvasGroup> m_rewindButtonCanvasGroup;
    std::vector<Handle<KelvoImage>> m_rewindPips;
    RoutineHandle m_carCallbackRoutine;
    int m_countdownNumber = 0;  ///< the last one shown
    bool m_useAltCountdownSounds = false;
    bool m_isThrottleHeld = false;
    int m_numGoodCorners = 0;
};
