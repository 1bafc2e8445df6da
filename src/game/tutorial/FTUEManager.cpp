/*
 * Starting a flow stores its started flag, makes it the current one and looks up its step in the
 * flows read from data. The step's overlay name is remembered at once, while a routine sends the
 * event that opens it after the step's delay. Closing the overlay advances the step index and,
 * past the last step, ends the flow and stores its completed flag. Otherwise the next step waits
 * until the flow is continued.
 */
#include "game/tutorial/FTUEManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/prefs/KelvoPlayerPrefs.h"
#include "game/analytics/Analytics.h"
#include "ui/names/KelvoUIEventCode.h"

namespace {

struct LiveTutorial {
    Handle<FTUEManager> manager;
};

std::string PrefsKey(std::string_view a_prefix, FTUEFlowNames a_flow) {
    return std::string(a_prefix) + EnumName(a_flow);
}

}  // namespace

REGISTER_TYPE(FTUEManager);

void FTUEManager::FTUEFlowStep::Describe(Fields<FTUEFlowStep>& a_fields) {
    a_fields.FIELD(m_ftueOverlayName).FIELD(m_displayDelaySeconds);
}

void FTUEManager::FTUEFlow::Describe(Fields<FTUEFlow>& a_fields) {
    a_fields.FIELD(m_name).FIELD(m_steps).FIELD(m_userMustComplete);
}

void FTUEManager::Describe(Fields<FTUEManager>& a_fields) {
    a_fields.Base<Component>().FIELD(m_ftueOverlayFlows).AfterRead(&FTUEManager::CheckFlows);
}

void FTUEManager::CheckFlows() const {
    for (const FTUEFlow& flow : m_ftueOverlayFlows) {
        // FindFlow returns the first match, so with the same name at positions 0 and 3, the entry
        // at 3 gets the address of entry 0 back and the data is rejected.
        if (FindFlow(flow.Name()) != &flow) throw DataError(Format("two flows are named {0}", flow.Name()));
    }
}

FTUEManager* FTUEManager::Instance() {
    return World::Service<LiveTutorial>().manager.Get();
}

void FTUEManager::OnStart() {
    if (Instance()) {
        Log::Warning("Too many FTUEManager instances. Deleting extras");
        // Leaves before the registration below, so the first manager stays the one that Instance
        // returns.
        return Object().Destroy();
    }
    World::Service<LiveTutorial>().manager = this;
}

const FTUEManager::FTUEFlow* FTUEManager::FindFlow(FTUEFlowNames a_ftueFlow) const {
    const auto flow = std::ranges::find(m_ftueOverlayFlows, a_ftueFlow, &FTUEFlow::m_name);
    return flow != m_ftueOverlayFlows.end() ? &*flow : nullptr;
}

bool FTUEManager::HasUserStartedFTUEFlow(FTUEFlowNames a_ftueFlow) {
    return KelvoPlayerPrefs::GetBool(PrefsKey(PREFS_KEY_FTUEFLOW_STARTED, a_ftueFlow));
}

bool FTUEManager::HasUserCompletedFTUEFlow(FTUEFlowNames a_ftueFlow) {
    return KelvoPlayerPrefs::GetBool(PrefsKey(PREFS_KEY_FTUEFLOW_COMPLETED, a_ftueFlow));
}

void FTUEManager::ForceSetFTUEStartedState(FTUEFlowNames a_ftueFlow, bool a_state) {
    KelvoPlayerPrefs::SetBool(PrefsKey(PREFS_KEY_FTUEFLOW_STARTED, a_ftueFlow), a_state);
}

void FTUEManager::ForceSetFTUECompletedState(FTUEFlowNames a_ftueFlow, bool a_state) {
    KelvoPlayerPrefs::SetBool(PrefsKey(PREFS_KEY_FTUEFLOW_COMPLETED, a_ftueFlow), a_state);
}

bool FTUEManager::IsFTUEFlowCurrentlyActive(FTUEFlowNames a_ftueFlow) const {
    // A cancelled flow keeps its started flag, so the flags alone do not tell. A flow that need
    // not be completed is stored as completed on starting, so it does not count as active even
    // while its overlay shows.
    return a_ftueFlow == m_currentFTUEFlow && HasUserStartedFTUEFlow(a_ftueFlow) &&
           !HasUserCompletedFTUEFlow(a_ftueFlow);
}

void FTUEManager::StartFTUEFlow(FTUEFlowNames a_ftueFlow, int a_startStepIndex) {
    ForceSetFTUEStartedState(a_ftueFlow, true);
    m_currentFlowStepIndex = a_startStepIndex;
    m_currentFTUEFlow = a_ftueFlow;
    ShowCurrentStep();
    const FTUEFlow* flow = FindFlow(a_ftueFlow);
    if (flow && !flow->UserMustComplete()) ForceSetFTUECompletedState(a_ftueFlow, true);
    // Reported after ShowCurrentStep, which sets the overlay that goes into the event.
    Analytics::FTUE::StartFTUEFlow(a_ftueFlow, m_currentActiveFTUEOverlay, m_currentFlowStepIndex);
}

void FTUEManager::ContinueFTUEFlow(FTUEFlowNames a_ftueFlow) {
    // The index is compared with itself there, so the test for passed steps cannot reject it.
    ContinueFTUEFlowAtStepIndex(a_ftueFlow, m_currentFlowStepIndex, true);
}

bool FTUEManager::ContinueFTUEFlowAtStepIndex(FTUEFlowNames a_ftueFlow, int a_stepIndex,
                                              bool a_ignoreIfStepAlreadyPassed) {
    // With the index at 2, step 1 is refused, but step 2 goes through and is shown again.
    if (a_ignoreIfStepAlreadyPassed && a_stepIndex < m_currentFlowStepIndex) return false;
    if (m_currentFTUEFlow == FTUEFlowNames::None) {
        StartFTUEFlow(a_ftueFlow, a_stepIndex);
        return true;
    }
    if (m_currentFTUEFlow != a_ftueFlow) return false;

    m_currentFlowStepIndex = a_stepIndex;
    ShowCurrentStep();
    Analytics::FTUE::ContinueFTUEFlow(a_ftueFlow, m_currentActiveFTUEOverlay, m_currentFlowStepIndex);
    return true;
}

void FTUEManager::ShowCurrentStep() {
    const FTUEFlow* flow = FindFlow(m_currentFTUEFlow);
    if (!flow) return;
    if (m_currentFlowStepIndex < 0 || m_currentFlowStepIndex >= std::ssize(flow->Steps())) {
        return Log::Error("FTUEManager: {0} has no step {1}", m_currentFTUEFlow, m_currentFlowStepIndex);
    }
    OpenFTUEOverlay(flow->Steps()[m_currentFlowStepIndex]);
}

void FTUEManager::OpenFTUEOverlay(const FTUEFlowStep& a_flowStep) {
    // Set before the delay is over, so that an overlay still waiting can be closed or cancelled
    // too.
    m_currentActiveFTUEOverlay = a_flowStep.m_ftueOverlayName;
    m_delayedOpening.Stop();
    m_delayedOpening = StartRoutine(OpenAfterDelay(a_flowStep));
}

// Takes the step by value: the routine can outlive the reference it was started from, and its own
// copy stays valid through the wait.
Routine FTUEManager::OpenAfterDelay(FTUEFlowStep a_flowStep) {
    if (a_flowStep.m_displayDelaySeconds > 0.0f) co_await Seconds(a_flowStep.m_displayDelaySeconds);
    RouteUIEvent(KelvoUIEventCode::OpenOverlay, a_flowStep.m_ftueOverlayName);
}

void FTUEManager::HideCurrentOverlay() {
    // Otherwise an overlay still in its delay would open after this close event.
    m_delayedOpening.Stop();
    RouteUIEvent(KelvoUIEventCode::CloseOverlay, m_currentActiveFTUEOverlay);
}

void FTUEManager::CloseCurrentFTUEOverlay() {
    if (m_currentActiveFTUEOverlay == OverlayNames::None) {
        return Log::Warning("CloseCurrentFTUEOverlay() m_currentActiveFTUEOverlay is NONE ");
    }
    HideCurrentOverlay();
    ++m_currentFlowStepIndex;
    const FTUEFlow* flow = FindFlow(m_currentFTUEFlow);
    // Of two steps, closing the first leaves the index at 1 and the flow current; closing the
    // second makes it 2 and ends the flow.
    if (flow && m_currentFlowStepIndex >= std::ssize(flow->Steps())) EndFTUEFlow(m_currentFTUEFlow);
    // Cleared last, since hiding and the analytics event in EndFTUEFlow both read it.
    m_currentActiveFTUEOverlay = OverlayNames::None;
}

void FTUEManager::EndFTUEFlow(FTUEFlowNames a_ftueFlow) {
    ForceSetFTUECompletedState(a_ftueFlow, true);
    Analytics::FTUE::FinishedFTUEFlow(a_ftueFlow, m_currentActiveFTUEOverlay);
    m_currentFTUEFlow = FTUEFlowNames::None;
}

void FTUEManager::CancelCurrentFTUEFlow() {
    if (m_currentActiveFTUEOverlay == OverlayNames::None) {
        return Log::Warning("CancelCurrentFTUEFlow() m_currentActiveFTUEOverlay is NONE ");
    }
    HideCurrentOverlay();
    m_currentFTUEFlow = FTUEFlowNames::None;
    m_currentActiveFTUEOverlay = OverlayNames::None;
}
