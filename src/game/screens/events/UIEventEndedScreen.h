#pragma once

#include <vector>

#include "engine/core/math/Color.h"
#include "ui/screens/KelvoScreenBase.h"

class KelvoImage;
class KelvoTextPro;

/// Sums up an event that is over, whether completed or not.
class UIEventEndedScreen : public KelvoScreenBase {
public:
    static void Describe(Fields<UIEventEndedScreen>& a_fields);

    void RefreshContent(const Boxed& a_payload) override;
    void OnContinueButtonPressed();

private:
    void ShowPodium(int a_position) const;

    Handle<KelvoTextPro> m_eventNameText;
    Handle<KelvoTextPro> m_eventNumStagesText;
    Handle<KelvoTextPro> m_stageReached;
    Handle<KelvoTextPro> m_coinPrize;
    Handle<KelvoTextPro> m_eventFinishPosition;
    Handle<SceneObject> m_finishPositionContainer;
    Handle<SceneObject> m_previousBestContainer;
    Handle<KelvoImage> m_podiumBadge;    ///< a trophy for the first three only; may be absent
    std::vector<Color> m_podiumColours;  ///< its colour for the first, second and third place
};
