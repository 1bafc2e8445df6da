#pragma once

#include <vector>

#include "game/tutorial/FTUEFlowNames.h"
#include "ui/screens/KelvoScreenBase.h"

/// A screen that starts or continues tutorial flows when it opens or closes. Of its template's rules, the first that
/// can act does.
class FTUEScreenBase : public KelvoScreenBase {
public:
    NESTED_ENUM(FTUEFlowScreenState, Open, Close);
    NESTED_ENUM(FTUEFlowAction, StartFlow, ContinueFlow);

    struct ScreenFTUEFlowData {
        static void Describe(Fields<ScreenFTUEFlowData>& a_fields);

        FTUEFlowScreenState screenState = FTUEFlowScreenState::Open;
        FTUEFlowAction flowAction = FTUEFlowAction::ContinueFlow;
        FTUEFlowNames ftueFlow = FTUEFlowNames::None;
        bool overrideFlowStepIndex = false;
        int flowStepIndex = 0;
    };

    static void Describe(Fields<FTUEScreenBase>& a_fields);

    void Open() override;
    void Close() override;
    virtual bool CanFTUEFlowStart(FTUEFlowNames /*a_ftueFlow*/) const { return true; }
    void ProcessFTUEFlowLogic(FTUEFlowScreenState a_screenState);

private:
    /// False when the rule's condition fails.
    bool Apply(const ScreenFTUEFlowData& a_rule) const;

    std::vector<ScreenFTUEFlowData> m_ftueFlowDatas;
};
