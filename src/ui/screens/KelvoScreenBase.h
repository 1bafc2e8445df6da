#pragma once

#include <string>
#include <vector>

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "foundation/events/RouterSubscription.h"
#include "ui/helpers/ICloneAndDeprecate.h"
#include "ui/names/KelvoUIEventCode.h"
#include "ui/names/UISounds.h"
#include "ui/screens/ScreenListeners.h"

class AnimatorController;
class CanvasGroup;
class ScreenTransitionListener;

/// The base of every screen, popup and overlay. It is hidden by switching its canvases and itself off; its object stays
/// active. Its transitions are the triggers below, and each must end in a state that does not loop.
/// A class that overrides an operation calls this one's too.
class KelvoScreenBase : public Component,
                        public IScreenEventListener,
                        public IRapidActionListener,
                        public IScreenTransitionListener,
                        public ICloneAndDeprecate {
public:
    static constexpr auto k_transitionIn = "TransitionIn";
    static constexpr auto k_transitionOut = "TransitionOut";

    static void Describe(Fields<KelvoScreenBase>& a_fields);

    /// Open or opening.
    bool IsOpen() const { return m_isOpen; }
    bool IsPopup() const { return m_isPopup; }
    void SetIsPopup(bool a_isPopup) { m_isPopup = a_isPopup; }
    bool IsOverlay() const { return m_isOverlay; }
    void SetIsOverlay(bool a_isOverlay) { m_isOverlay = a_isOverlay; }

    /// Only the name of its own kind is set.
    ScreenNames ScreenName() const { return m_screenName; }
    void SetScreenName(ScreenNames a_name) { m_screenName = a_name; }
    PopupNames PopupName() const { return m_popupName; }
    void SetPopupName(PopupNames a_name) { m_popupName = a_name; }
    OverlayNames OverlayName() const { return m_overlayName; }
    void SetOverlayName(OverlayNames a_name) { m_overlayName = a_name; }

    /// The screen that this was opened from; the fallback when there was none.
    ScreenNames Source() const;
    void SetSource(ScreenNames a_source) { m_source = a_source; }
    /// The same when that screen has no name.
    KelvoScreenBase* SourceObj() const { return m_sourceObj.Get(); }
    void SetSourceObj(KelvoScreenBase* a_source) { m_sourceObj = a_source; }

    KelvoAnimatedUI* AnimManager() const { return m_animManager.Get(); }
    const std::vector<Handle<Canvas>>& Canvases() const { return m_canvases; }
    const std::vector<Handle<Canvas>>& RootCanvases() const { return m_rootCanvases; }
    bool UsePopupScreenspaceCamera() const { return m_usePopupScreenspaceCamera; }
    bool FlickerCanvases() const { return m_flickerCanvases; }
    void SetFlickerCanvases(bool a_flicker) { m_flickerCanvases = a_flicker; }
    ScreenAnimationNames AnimationType() const { return m_animationType.Value(); }
    void SetAnimationType(ScreenAnimationNames a_type) { m_animationType = a_type; }
    SoundClipNames TransitionInSound() const { return m_transitionInSound.Value(); }
    void SetTransitionInSound(SoundClipNames a_sound) { m_transitionInSound = a_sound; }
    SoundClipNames TransitionOutSound() const { return m_transitionOutSound.Value(); }
    void SetTransitionOutSound(SoundClipNames a_sound) { m_transitionOutSound = a_sound; }

    BackActionType BackAction() const { return m_backActionType.Value(); }
    void SetBackAction(BackActionType a_action) { m_backActionType = a_action; }
    ScreenNames BackButtonScreen() const { return m_backButtonScreen.Value(); }
    void SetBackButtonScreen(ScreenNames a_screen) { m_backButtonScreen = a_screen; }
    PopupNames BackButtonPopup() const { return m_backButtonPopup.Value(); }
    void SetBackButtonPopup(PopupNames a_popup) { m_backButtonPopup = a_popup; }
    /// Whether the search for the screen that takes a back key passes over this one.
    bool IgnoreRaycastBack() const { return m_ignoreRaycastBack || m_isOverlay; }
    void SetIgnoreRaycastBack(bool a_ignore) { m_ignoreRaycastBack = a_ignore; }

    bool DoesSetOverlays() const { return m_setOverlays; }
    void SetDoesSetOverlays(bool a_sets) { m_setOverlays = a_sets; }
    std::vector<OverlayNamesClass>& Overlays() { return m_overlays; }
    std::vector<OptionalOverlayNamesClass>& OptionalOverlays() { return m_optionalOverlays; }

    bool HasCollided() const { return m_hasCollided; }
    void SetHasCollided(bool a_collided) { m_hasCollided = a_collided; }
    /// The lowest sorting order that a popup may take.
    int DefaultSorting() const { return m_defaultSorting; }
    void SetDefaultSorting(int a_order) { m_defaultSorting = a_order; }
    /// Moves the lowest canvas there, and the other canvases and the particles with it.
    void SetSortingOrder(int a_sortingOrder);
    int GetHighestSortingOrder() const;
    int GetLowestSortingOrder() const;

    virtual void SetupCanvases();
    /// Once, after the manager has named the screen and before its first payload.
    virtual void Init() {}
    void Open() override;
    void Close() override;
    virtual void OpenImmediate(bool a_transitionCallbacks);
    /// The whole close sequence runs, behind canvases that are already off.
    virtual void CloseImmediate(bool a_transitionCallbacks);
    /// Switches the canvases and this component.
    void EnableCanvas(bool a_state);
    /// Whether what is drawn in front of it hides all of it.
    bool IsCovered() const;
    void FindCanvases();

    void OnBackButton() override;
    /// Both close a popup.
    void Confirm(SceneObject* a_source) override;
    void Cancel(SceneObject* a_source) override;
    void Prev(SceneObject*) override {}
    void Next(SceneObject*) override {}
    void Select(int, SceneObject*) override {}
    void Deselect(int, SceneObject*) override {}

    void GoToScreen(ScreenNames a_target, SceneObject* a_source) override;
    void OpenPopup(PopupNames a_target, SceneObject* a_source) override;
    virtual void OpenOverlay(OverlayNames a_target, bool a_immediate);
    void GoToScreenWithPayload(ScreenNames a_target, const Boxed& a_payload);
    /// The popup receives the BoxedArray {target, payload}.
    static void OpenPopupWithPayload(PopupNames a_target, const Boxed& a_payload);
    static void OpenOverlayWithPayload(OverlayNames a_target, const Boxed& a_payload, bool a_immediate);
    /// Opens this screen's overlays and, unless it is a popup, closes all others.
    void RefreshOverlays(bool a_immediate);

    bool RapidActionStart(RapidActionType, const std::string&, SceneObject*) override { return true; }
    void RapidActionEnd(RapidActionType, const std::string&, SceneObject*) override {}
    void RapidAction(RapidActionType, const std::string&, SceneObject*) override {}
    void RapidActionPressure(RapidActionType, float, const std::string&, SceneObject*) override {}

    void RefreshContent(const Boxed& a_payload) override;
    void OnWillTransitionIn() override;
    void OnHasTransitionedIn() override;
    void OnWillTransitionOut() override;
    void OnHasTransitionedOut() override;

    virtual void Register(ScreenTransitionListener& a_listener);
    virtual void Deregister(ScreenTransitionListener& a_listener);

    /// On the global router, until the screen starts to close.
    void SubscribeTo(EnumValue a_code, EventHandler a_handler);
    void Unsubscribe() { m_eventSubscriptions.clear(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { Unsubscribe(); }

    virtual Boxed CreateScreenPayload(ScreenNames /*a_target*/, SceneObject* /*a_source*/) { return {}; }
    virtual Boxed CreatePopupPayload(PopupNames /*a_target*/, SceneObject* /*a_source*/) { return {}; }
    /// Tells the overlay which screen opened it.
    virtual Boxed CreateOverlayPayload(OverlayNames /*a_target*/, SceneObject* /*a_source*/) { return m_screenName; }
    virtual void OnOverlaysRefreshed() {}

private:
    void RunOpenSequence();
    void Announce(KelvoUIEventCode a_ifScreen, KelvoUIEventCode a_ifPopup, KelvoUIEventCode a_ifOverlay);
    void TellListeners(void (IScreenTransitionListener::*a_stage)()) const;
    BackActionType EffectiveBackAction() const;
    void GoBackToScreen();
    void PassBackBeneath();
    std::vector<OverlayNamesClass> TakeOverlaysToOpen();
    std::vector<int> SortingOrders() const;
    void EnableMasksAndLists(bool a_state) const;
    std::vector<ParticleSystem*> AllParticleSystems() const;
    void StopParticles() const;

    std::vector<Handle<Canvas>> m_canvases;  ///< all at and below the object, unless data lists some
    ScreenAnimationNamesClass m_animationType = ScreenAnimationNames::Default;
    Asset<const AnimatorController> m_customController;
    BackActionTypeClass m_backActionType = BackActionType::Default;
    ScreenNamesClass m_backButtonScreen;
    PopupNamesClass m_backButtonPopup;
    ScreenNamesClass m_backButtonFallback;
    bool m_flickerCanvases = false;  ///< switch them off and on again at every Open
    bool m_setOverlays = false;
    std::vector<OverlayNamesClass> m_overlays{2};
    std::vector<OptionalOverlayNamesClass> m_optionalOverlays{2};
    std::vector<Handle<ScreenTransitionListener>> m_listeners;
    SoundClipNamesClass m_transitionInSound = SoundClipNames::ScreenOpening;
    SoundClipNamesClass m_transitionOutSound = SoundClipNames::None;
    bool m_sendOpenAnalyticsEvent = false;
    bool m_usePopupScreenspaceCamera = false;
    bool m_ignoreRaycastBack = false;
    int m_defaultSorting = 0;

    bool m_isOpen = true;
    bool m_hasCalledOpen = false;
    bool m_isPopup = false;
    bool m_isOverlay = false;
    bool m_hasCollided = false;
    bool m_isPassingBack = false;
    ScreenNames m_screenName = ScreenNames::None;
    PopupNames m_popupName = PopupNames::None;
    OverlayNames m_overlayName = OverlayNames::None;
    ScreenNames m_source = ScreenNames::None;
    Handle<KelvoScreenBase> m_sourceObj;

    Handle<KelvoAnimatedUI> m_animManager;
    Handle<CanvasGroup> m_canvasGroup;
    std::vector<Handle<Canvas>> m_rootCanvases;
    std::vector<Handle<RectMask>> m_rectMasks;
    std::vector<Handle<IScreenScrollList>> m_scrollRects;
    std::vector<Handle<ParticleSystem>> m_particleSystems;
    std::vector<RouterSubscription> m_eventSubscriptions;
};
