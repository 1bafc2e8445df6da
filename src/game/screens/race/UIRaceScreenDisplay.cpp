/*
 * Fills the race screen: track and stage details on request, then the timer, countdown, gauges and
 * throttle pedal from OnUpdate. Without a race manager OnUpdate does nothing; without a player car
 * it still runs the timer and countdown but leaves the gauges alone. SetUpRewindPips collects the
 * pips that UpdateRewindPipsColours later colours, so it has to run first. The handlers for
 * surfaces, spins and good corners go through IsPlayerRacing, which also guards their use of the
 * car, and end in a message on the feedback controller.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/time/TimeSpan.h"
#include "engine/scene/Time.h"
#include "game/Game.h"
#include "game/career/RaceEventManager.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/race/UIRaceScreen.h"
#include "game/screens/race/UIRevCounterDial.h"
#include "race/session/RaceManager.h"
#include "ui/controls/KelvoButton.h"
#include "ui/helpers/Markers.h"
#include "ui/text/KelvoTextPro.h"

using AudioNames::SFXName;

// The last field is hundredths, cut and not rounded: 83.456 seconds has 456 milliseconds, which
// become 45, so the text is 01:23:45.
std::string FormatRaceTime(float a_seconds) {
    // To the nearest millisecond first, so that a float just short of 1.02 does not lose a hundredth.
    const TimeSpan time = TimeSpan::FromSeconds(a_seconds + 0.0005);
    return Format("{0:D2}:{1:D2}:{2:D2}", time.Minutes(), time.Seconds(), time.Milliseconds() / 10);
}

void UIRaceScreen::ShowRaceDetails() {
    const float bestTime = m_raceManager->GetCurrentTrackBestTime();
    // Zero or less stands for no best time, which hides the panel.
    m_personalBestTimeContent->SetActive(bestTime > 0.0f);
    if (bestTime > 0.0f) m_personalBestTimeText->SetText(FormatRaceTime(bestTime));
    m_trackName->SetText(m_raceManager->CurrentTrack()->DisplayName());

    // The save data is tested here because ShowStageDetails uses it without a check of its own.
    const bool isStage = m_raceManager->CurrentOpponentType() == RaceManager::OpponentType::AI &&
                         RaceEventManager::GetRaceEventSaveData() &&
                         Game::Current().GetRaceEventManager().IsRacingStage();
    m_opponentContainer->SetActive(isStage);
    m_eventInfoContainer->SetActive(isStage);
    if (isStage) ShowStageDetails();
}

void UIRaceScreen::ShowStageDetails() {
    const RaceEventManager& events = Game::Current().GetRaceEventManager();
    // The index counts from zero: index 2 in an event of five stages reads S3 and 3/5.
    const int stage = events.RaceEventStageIndex() + 1;
    m_eventStageNumberText->SetText(Format("S{0}", stage));
    m_eventStageNumberTotalText->SetText(Format("{0}/{1}", stage, events.GetRaceEventData()->NumStages()));

    const RaceEventEntry* opponent = RaceEventManager::GetRaceEventSaveData()->CurrentOpponent();
    if (!opponent) return;
    m_opponentName->SetText("vs. " + opponent->name);
    const CarData* car = Game::Current().GetCarDataList().GetEntryByGuid(opponent->carGuid);
    if (m_opponentCarName) m_opponentCarName->SetText(car ? "(" + car->Name() + ")" : "");
}

void UIRaceScreen::OnUpdate() {
    if (!m_raceManager) return;
    const RaceState state = m_raceManager->CurrentState();
    if (state == RaceState::Racing) ForceUpdateRaceTimerText();
    if (state == RaceState::Countdown) UpdateCountdown();
    if (!m_playerCar) return;

    // On the line the gear reads N and the pedal already answers the throttle, though the race has
    // not begun. In other states outside the race the pedal keeps its last scale.
    const bool onStartLine = state == RaceState::Countdown && m_playerCar->RaceTimer() == 0.0f;
    UpdateGauges(*m_playerCar, onStartLine);
    if (state == RaceState::Racing || onStartLine) UpdateThrottleImage(m_playerCar->Throttle());
}

void UIRaceScreen::ForceUpdateRaceTimerText() {
    // Takes the car from the race manager and not from m_playerCar, so the timer does not depend
    // on that member being set.
    if (const RaceCar* car = m_raceManager->PlayerCar()) m_raceTimeText->SetText(FormatRaceTime(car->RaceTimer()));
}

void UIRaceScreen::UpdateCountdown() {
    constexpr int k_firstNumber = 3;
    // Rounding up keeps each number for its whole second: 2.1 still shows 3, and 2.0 shows 2.
    const int number = CeilToInt(m_raceManager->CountdownTimer());
    if (number > k_firstNumber) return m_countdownText->SetText("");
    // This runs every frame of the countdown, so the sound is tied to a change of number;
    // otherwise it would restart each frame.
    if (number != m_countdownNumber)
        PlayUISound(m_useAltCountdownSounds ? SFXName::CountdownAlt : SFXName::Countdown, 0.5f);
    m_countdownNumber = number;
    m_countdownText->SetText(ToText(number));
}

void UIRaceScreen::UpdateGauges(const RaceCar& a_car, bool a_onStartLine) {
    m_playerCarGear->SetText(a_onStartLine ? "N" : ToText(a_car.CurrentGear()));
    m_playerCarRPM->SetText(ToText(a_car.EngineRPM(), "0"));
    m_playerCarSpeed->SetText(ToText(a_car.SpeedMPH(), "0"));

    // The bars show the share of the range between rest and red line: with 1000 and 7000, an
    // engine at 4000 fills half. The dial takes plain revolutions, as it has its own scale and
    // smoothing.
    const float revs = InverseLerp(m_playerCarRestingRPM, m_playerCarRedlineRPM, a_car.EngineRPM());
    for (const Handle<KelvoImage>& bar : m_revCounters) bar->SetFillAmount(revs);
    m_revCounterBG->SetFillAmount(revs);
    m_revCounterDial->ShowRevs(a_car.EngineRPM());
}

void UIRaceScreen::UpdateThrottleImage(bool a_throttle) {
    constexpr float k_pressedScale = 0.85f;
    Transform& pedal = m_throttleButtonImage->GetTransform();
    // The step is one unit of scale per second, so the way from 1 to 0.85 takes 0.15 seconds at
    // any frame rate. Only x is read, and the result is set on all three axes.
    pedal.SetLocalScale(Vec3(MoveTowards(pedal.LocalScale().x, a_throttle ? k_pressedScale : 1.0f, Time::Delta())));
}

void UIRaceScreen::ForceShowRewindButton() {
    // Activation comes before the colouring, which skips pips that are inactive in the hierarchy.
    m_rewindButton->Object().SetActive(true);
    UpdateRewindPipsColours();
}

void UIRaceScreen::SetRewindButtonInteractable(bool a_interactable, bool a_setTransparency) {
    m_rewindButton->SetInteractable(a_interactable);
    for (const Handle<SceneObject>& effect : m_rewindButtonEffects) effect->SetActive(a_interactable);
    // Without a_setTransparency the alpha stays as it was, whatever the new state.
    if (a_setTransparency) m_rewindButtonCanvasGroup->SetAlpha(a_interactable ? 1.0f : 0.5f);
}

void UIRaceScreen::SetUpRewindPips() {
    m_rewindPips.clear();
    for (KelvoImage* pip : m_rewindPipsContainer->GetComponentsInChildren<KelvoImage>(true)) {
        // The size of the list before the pip is added is the pip's own index. With a maximum of 3
        // and five pips, indices 0 to 2 are shown, and 3 and 4 are hidden but still listed.
        pip->Object().SetActive(std::ssize(m_rewindPips) < RaceManager::MaximumRewindPips());
        m_rewindPips.emplace_back(pip);
    }
}

void UIRaceScreen::UpdateRewindPipsColours() {
    for (int i = 0; i < std::ssize(m_rewindPips); ++i) {
        if (!m_rewindPips[i]->Object().IsActiveInHierarchy()) continue;
        // Pips are used up from the end: with two left out of three, indices 0 and 1 are active
        // and 2 is not.
        m_rewindPips[i]->SetColor(i < m_raceManager->NumRewindTimePips() ? m_rewindPipsActiveColour
                                                                         : m_rewindPipsInactiveColour);
    }
}

bool UIRaceScreen::IsPlayerRacing() const {
    return m_playerCar && !m_playerCar->IsFinished();
}

void UIRaceScreen::OnPlayerCarSurfaceChange(RoadSurfaceType a_surface) {
    if (!IsPlayerRacing()) return;
    switch (a_surface) {
        case RoadSurfaceType::Dirt: return ShowStatMessage("Off Road", m_playerCar->OffroadStatRace());
        case RoadSurfaceType::TrackBumps: return ShowStatMessage("Suspension", m_playerCar->SuspensionStatRace());
        case RoadSurfaceType::WaterCrossing:
        case RoadSurfaceType::Puddle: return ShowStatMessage("Wipers", m_playerCar->WipersStatRace());
        default: return;
    }
}

void UIRaceScreen::ShowStatMessage(std::string_view a_statName, float a_stat) {
    constexpr float k_lowestFairStat = 35.0f;
    constexpr float k_lowestGoodStat = 55.0f;
    FeedbackType type = FeedbackType::Positive;
    // The limits belong to the better class: 34 is bad, 35 a warning, 54 still a warning and 55
    // positive.
    if (a_stat < k_lowestGoodStat) type = a_stat < k_lowestFairStat ? FeedbackType::Bad : FeedbackType::Warning;
    m_raceFeedbackController->Show(Format("{0}\n{1}/100", a_statName, a_stat), type);
}

void UIRaceScreen::OnPlayerCarSpunOut() {
    if (IsPlayerRacing()) m_raceFeedbackController->Show("Spun Out!", FeedbackType::Bad, SFXName::SpunOut);
}

void UIRaceScreen::OnPlayerCarGoodCorner() {
    constexpr std::array k_risingChimes{SFXName::Star1, SFXName::Star2, SFXName::Star3};
    if (!IsPlayerRacing()) return;
    // The first good corner plays Star1, the second Star2, and from the third on it stays at
    // Star3, since the index is capped while the count goes on. Corners after the finish are not
    // counted.
    const SFXName chime = k_risingChimes[std::min<std::size_t>(m_numGoodCorners++, k_risingChimes.size() - 1)];
    m_raceFeedbackController->Show("Great Corner!", FeedbackType::Positive, chime);
}
