#pragma once

#include <vector>

#include "engine/scene/Listeners.h"
#include "ui/screens/KelvoScreenBase.h"

/// One step of a tutorial flow, shown above everything else.
class UIFtueOverlay : public KelvoScreenBase {
public:
    using OnFTUEStepClickedEvent = Listeners<>;

    static void Describe(Fields<UIFtueOverlay>& a_fields);

    void Init() override;
    void Open() override;
    /// Also ends whatever the lesson was waiting to do.
    void Close() override;
    virtual void OnContinueFTUEPressed();
    void SetInteractableState(bool a_interactable);

protected:
    /// Replaces what was waiting before. The delay is in game time, which goes on while a race is paused.
    void DoAfter(float a_seconds, Callback<> a_action);
    void CancelDelayedAction() { m_delayedAction.Stop(); }
    /// Shows it with the message sound.
    static void Reveal(SceneObject& a_explanation);

private:
    ScreenNames m_transitionToScreen = ScreenNames::None;  ///< opened after continuing
    OnFTUEStepClickedEvent m_onClickEvent;

    std::vector<Handle<CanvasGroup>> m_overlayCanvasGroups;
    RoutineHandle m_delayedAction;
};
