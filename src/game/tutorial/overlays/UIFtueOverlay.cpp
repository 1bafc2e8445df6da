/*
 * An overlay takes input from opening until the player continues, which has the manager close the
 * step, then calls the click listeners and opens the follow-up screen if one is set. One delayed
 * action can be pending at a time, and closing cancels it.
 */
#include "game/tutorial/overlays/UIFtueOverlay.h"

#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/Game.h"
#include "game/screens/ScreenSounds.h"
#include "game/tutorial/FTUEManager.h"
#include "ui/screens/KelvoScreenManager.h"

namespace {

// The action is taken by value so that it lives in the routine through the wait.
Routine CallAfter(float a_seconds, Callback<> a_action) {
    co_await Seconds(a_seconds);
    a_action();
}

}  // namespace

REGISTER_TYPE(UIFtueOverlay);

void UIFtueOverlay::Describe(Fields<UIFtueOverlay>& a_fields) {
    a_fields.Base<KelvoScreenBase>().FIELD(m_transitionToScreen).FIELD(m_onClickEvent).METHOD(OnContinueFTUEPressed);
}

void UIFtueOverlay::Init() {
    KelvoScreenBase::Init();
    for (const Handle<Canvas>& canvas : Canvases()) {
        m_overlayCanvasGroups.emplace_back(canvas->Object().GetOrAddComponent<CanvasGroup>());
    }
}

void UIFtueOverlay::Open() {
    // Undoes the lock left by OnContinueFTUEPressed when the overlay was last used.
    SetInteractableState(true);
    KelvoScreenBase::Open();
    SetSortingOrder(KelvoScreenManager::Instance()->GetHighestSortingOrder());
}

void UIFtueOverlay::Close() {
    KelvoScreenBase::Close();
    CancelDelayedAction();
}

void UIFtueOverlay::OnContinueFTUEPressed() {
    // Locked before anything else, so that a second press does not close another step.
    SetInteractableState(false);
    Game::Current().FtueManager().CloseCurrentFTUEOverlay();
    m_onClickEvent();
    if (m_transitionToScreen != ScreenNames::None) KelvoScreenManager::Instance()->OpenScreen(m_transitionToScreen);
}

void UIFtueOverlay::SetInteractableState(bool a_interactable) {
    for (const Handle<CanvasGroup>& group : m_overlayCanvasGroups) group->SetInteractable(a_interactable);
}

void UIFtueOverlay::DoAfter(float a_seconds, Callback<> a_action) {
    CancelDelayedAction();
    m_delayedAction = StartRoutine(CallAfter(a_seconds, std::move(a_action)));
}

void UIFtueOverlay::Reveal(SceneObject& a_explanation) {
    a_explanation.SetActive(true);
    PlayUISound(AudioNames::SFXName::MessageAppear);
}
