#pragma once

#include "ui/screens/KelvoScreenBase.h"

class KelvoTextPro;

/// Sums up an event that is over, whether completed or not.
class UIEventEndedScreen : public KelvoScreenBase {
public:
    static void Describe(Fields<UIEventEndedScreen>& a_fields);

    void RefreshContent(const Boxed& a_payload) override;
    void OnContinueButtonPressed();

private:
    Handle<KelvoTextPro> m_eventNameText;
    Handle<KelvoTextPro> m_eventNumStagesText;
    Handle<KelvoTextPro> m_stageReached;
    Handle<KelvoTextPro> m_coinPrize;
    Handle<KelvoTextPro> m_eventFinishPosition;
    Handle<SceneObject> m_finishPositionContainer;
    Handle<SceneObject> m_previousBestContainer;
};
