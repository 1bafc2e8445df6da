/*
 * Opening or closing the screen first runs the base screen's own part, then tries the rules for
 * that state in their order. Apply checks one rule against the manager's state and the saved
 * flags, and a rule that acts ends the search.
 */
#include "game/tutorial/FTUEScreenBase.h"

#include "game/tutorial/FTUEManager.h"

REGISTER_TYPE(FTUEScreenBase);

void FTUEScreenBase::ScreenFTUEFlowData::Describe(Fields<ScreenFTUEFlowData>& a_fields) {
    a_fields.FIELD(screenState).FIELD(flowAction).FIELD(ftueFlow).FIELD(overrideFlowStepIndex).FIELD(flowStepIndex);
}

void FTUEScreenBase::Describe(Fields<FTUEScreenBase>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_ftueFlowDatas);
}

void FTUEScreenBase::Open() {
    KelvoScreenBase::Open();
    ProcessFTUEFlowLogic(FTUEFlowScreenState::Open);
}

void FTUEScreenBase::Close() {
    KelvoScreenBase::Close();
    ProcessFTUEFlowLogic(FTUEFlowScreenState::Close);
}

void FTUEScreenBase::ProcessFTUEFlowLogic(FTUEFlowScreenState a_screenState) {
    for (const ScreenFTUEFlowData& rule : m_ftueFlowDatas) {
        if (rule.screenState == a_screenState && Apply(rule)) return;
    }
}

bool FTUEScreenBase::Apply(const ScreenFTUEFlowData& a_rule) const {
    FTUEManager* tutorial = FTUEManager::Instance();
    if (!tutorial || FTUEManager::HasUserCompletedFTUEFlow(a_rule.ftueFlow)) return false;

    const bool isActive = tutorial->IsFTUEFlowCurrentlyActive(a_rule.ftueFlow);
    const auto stepOr = [&a_rule](int a_step) { return a_rule.overrideFlowStepIndex ? a_rule.flowStepIndex : a_step; };
    if (a_rule.flowAction == FTUEFlowAction::ContinueFlow) {
        if (!isActive) return false;
        // With the flow at step 2, an override of 1 is ignored by the manager, yet the rule counts
        // as applied and later ones are not tried.
        tutorial->ContinueFTUEFlowAtStepIndex(a_rule.ftueFlow, stepOr(tutorial->CurrentFlowStepIndex()), true);
    } else {
        // Opening the screen again does not restart a flow in progress.
        if (isActive || !CanFTUEFlowStart(a_rule.ftueFlow)) return false;
        tutorial->StartFTUEFlow(a_rule.ftueFlow, stepOr(0));
    }
    return true;
}
