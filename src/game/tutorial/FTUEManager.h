#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/tutorial/FTUEFlowNames.h"
#include "ui/names/ScreenNames.h"

/// Runs the first-time tutorial, one flow at a time. A flow is a list of steps, each of which shows one overlay. Only
/// whether a flow was started and completed is saved, so one that is cut short begins again.
class FTUEManager : public Component {
public:
    static constexpr std::string_view PREFS_KEY_FTUEFLOW_STARTED = "FTUEFlow_Started_";
    static constexpr std::string_view PREFS_KEY_FTUEFLOW_COMPLETED = "FTUEFlow_Completed_";

    struct FTUEFlowStep {
        static void Describe(Fields<FTUEFlowStep>& a_fields);

        OverlayNames m_ftueOverlayName = OverlayNames::None;
        float m_displayDelaySeconds = 0.0f;
    };

    struct FTUEFlow {
        static void Describe(Fields<FTUEFlow>& a_fields);

        FTUEFlowNames Name() const { return m_name; }
        const std::vector<FTUEFlowStep>& Steps() const { return m_steps; }
        bool UserMustComplete() const { return m_userMustComplete; }

        FTUEFlowNames m_name = FTUEFlowNames::None;
        std::vector<FTUEFlowStep> m_steps;
        bool m_userMustComplete = true;  ///< false counts it as completed as soon as it starts
    };

    static void Describe(Fields<FTUEManager>& a_fields);
    /// Null while there is none.
    static FTUEManager* Instance();

    FTUEFlowNames CurrentFTUEFlow() const { return m_currentFTUEFlow; }
    int CurrentFlowStepIndex() const { return m_currentFlowStepIndex; }

    static bool HasUserStartedFTUEFlow(FTUEFlowNames a_ftueFlow);
    static bool HasUserCompletedFTUEFlow(FTUEFlowNames a_ftueFlow);
    static void ForceSetFTUEStartedState(FTUEFlowNames a_ftueFlow, bool a_state);
    static void ForceSetFTUECompletedState(FTUEFlowNames a_ftueFlow, bool a_state);
    /// Started, not completed, and the current one.
    bool IsFTUEFlowCurrentlyActive(FTUEFlowNames a_ftueFlow) const;
    bool IsAnyFTUEFlowCurrentlyActive() const { return IsFTUEFlowCurrentlyActive(m_currentFTUEFlow); }

    void StartFTUEFlow(FTUEFlowNames a_ftueFlow, int a_startStepIndex = 0);
    void ContinueFTUEFlow(FTUEFlowNames a_ftueFlow);
    /// Starts the flow if none runs. False when another flow runs, or the step is ignored.
    bool ContinueFTUEFlowAtStepIndex(FTUEFlowNames a_ftueFlow, int a_stepIndex, bool a_ignoreIfStepAlreadyPassed);
    void OpenFTUEOverlay(const FTUEFlowStep& a_flowStep);
    /// Moves on to the next step without showing it, or ends the flow.
    void CloseCurrentFTUEOverlay();
    void EndFTUEFlow(FTUEFlowNames a_ftueFlow);
    /// Stores nothing, so the flow can start again.
    void CancelCurrentFTUEFlow();

    /// Ready before the first screen opens.
    int ExecutionOrder() const override { return -50; }

private:
    void OnStart() override;

    void CheckFlows() const;
    /// Null for a flow that is not defined.
    const FTUEFlow* FindFlow(FTUEFlowNames a_ftueFlow) const;
    void ShowCurrentStep();
    Routine OpenAfterDelay(FTUEFlowStep a_flowStep);
    void HideCurrentOverlay();

    std::vector<FTUEFlow> m_ftueOverlayFlows;

    FTUEFlowNames m_currentFTUEFlow = FTUEFlowNames::None;
    OverlayNames m_currentActiveFTUEOverlay = OverlayNames::None;  ///< shown, or waiting for its delay
    int m_currentFlowStepIndex = 0;
    RoutineHandle m_delayedOpening;
};
