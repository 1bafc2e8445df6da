#include "ui/screens/KelvoScreenBase.h"

#include <algorithm>

#include "engine/animation/animator/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/draw/CanvasSystem.h"
#include "engine/canvas/graphics/Masks.h"
#include "engine/render/particles/ParticleRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/References.h"
#include "ui/cameras/UICameraController.h"
#include "ui/drivers/KelvoAnimatedUI.h"
#include "ui/helpers/KelvoUIUtils.h"
#include "ui/screens/ScreenTransitionListener.h"

using KelvoUIUtils::FindAllBelow;
using KelvoUIUtils::Present;
using Code = KelvoUIEventCode;

REGISTER_TYPE(KelvoScreenBase);

void KelvoScreenBase::Describe(Fields<KelvoScreenBase>& a_fields) {
    a_fields.Base<Component>().FIELD(m_canvases).FIELD(m_animationType).FIELD(m_customController);
    a_fields.FIELD(m_backActionType).FIELD(m_backButtonScreen).FIELD(m_backButtonPopup).FIELD(m_backButtonFallback);
    a_fields.FIELD(m_flickerCanvases).FIELD(m_setOverlays).FIELD(m_overlays).FIELD(m_optionalOverlays);
    a_fields.FIELD(m_listeners).FIELD(m_transitionInSound).FIELD(m_transitionOutSound).FIELD(m_sendOpenAnalyticsEvent);
    a_fields.FIELD(m_usePopupScreenspaceCamera).FIELD(m_ignoreRaycastBack).FIELD(m_defaultSorting);
    a_fields.METHOD(Open).METHOD(Close).METHOD(OnBackButton);
}

void KelvoScreenBase::OnCreate() {
    m_animManager = GetComponent<KelvoAnimatedUI>();
    m_canvasGroup = GetComponent<CanvasGroup>();
    if (m_animManager) {
        m_animManager->ApplyAnimationType(AnimationType(), m_customController);
        m_animManager->SleepAnimator();
    }

    if (m_canvases.empty()) FindCanvases();
    for (Canvas* canvas : Present(m_canvases)) {
        if (canvas->IsRoot()) m_rootCanvases.emplace_back(canvas);
    }
    m_rectMasks = FindAllBelow<RectMask>(*this);
    m_scrollRects = FindAllBelow<IScreenScrollList>(*this);
    m_particleSystems = FindAllBelow<ParticleSystem>(*this);
}

void KelvoScreenBase::OnStart() {
    // A screen that was placed in a scene has nobody to open it.
    if (!m_isOpen || m_hasCalledOpen) return;
    RefreshContent({});
    OpenImmediate(true);
}

void KelvoScreenBase::FindCanvases() {
    m_canvases = FindAllBelow<Canvas>(*this);
}

void KelvoScreenBase::SetupCanvases() {
    if (!(m_isPopup ? UICameraControllerPopups::HasInstance() : UICameraController::HasInstance())) return;
    const bool usesPopupCamera = m_isPopup && m_usePopupScreenspaceCamera;
    for (const Handle<Canvas>& canvas : m_rootCanvases) {
        if (!canvas) {
            Log::Error("canvas element was null for object {0}", Name());
            continue;
        }
        canvas->SetMode(Canvas::Mode::Camera);
        canvas->SetCamera(usesPopupCamera ? UICameraControllerPopups::GetCamera() : UICameraController::GetCamera());
    }
}

void KelvoScreenBase::EnableCanvas(bool a_state) {
    for (Canvas* canvas : Present(m_canvases)) canvas->SetEnabled(a_state);
    SetEnabled(a_state);
}

void KelvoScreenBase::Open() {
    if (!m_isOpen || !m_hasCalledOpen) RunOpenSequence();
    if (m_isOpen && (m_flickerCanvases || m_isOverlay)) {
        EnableCanvas(false);
        EnableCanvas(true);
    }
}

void KelvoScreenBase::RunOpenSequence() {
    m_hasCalledOpen = m_isOpen = true;
    if (m_canvasGroup) m_canvasGroup->SetBlocksRaycasts(true);
    Announce(Code::ScreenOpened, Code::PopupOpened, Code::OverlayOpened);
    OnWillTransitionIn();

    // Any of the hooks may have closed the screen again.
    if (m_isOpen && m_animManager) {
        m_animManager->ResetTrigger(k_transitionOut);
        m_animManager->SetTrigger(k_transitionIn, {this, &KelvoScreenBase::OnHasTransitionedIn});
    }
    if (!m_isOpen) return;
    EnableCanvas(true);
    RefreshOverlays(false);
}

void KelvoScreenBase::OpenImmediate(bool a_transitionCallbacks) {
    if (!m_isOpen || !a_transitionCallbacks) {
        // A close that is still playing would go on to hide the open screen.
        if (!m_isOpen && m_animManager) m_animManager->Cancel();
        m_isOpen = true;
        if (m_canvasGroup) m_canvasGroup->SetAlpha(1.0f);
        EnableCanvas(true);
    }
    if (!m_isPopup && !m_isOverlay) m_hasCalledOpen = true;
    Announce(Code::ScreenOpened, Code::PopupOpened, Code::OverlayOpened);
    RefreshOverlays(true);

    if (!a_transitionCallbacks) return;
    m_hasCalledOpen = true;
    OnWillTransitionIn();
    OnHasTransitionedIn();
}

void KelvoScreenBase::Close() {
    if (!std::exchange(m_isOpen, false)) return;
    // A screen that something in front hides goes at once: its going would show only through that other's, as the
    // ghost of a screen the player had already left.
    const bool unseen = IsCovered();
    OnWillTransitionOut();
    if (m_isOpen) return;  // a handler has opened it again
    if (unseen) EnableCanvas(false);
    if (!m_animManager) return OnHasTransitionedOut();
    m_animManager->ResetTrigger(k_transitionIn);
    m_animManager->SetTrigger(k_transitionOut, {this, &KelvoScreenBase::OnHasTransitionedOut});
}

bool KelvoScreenBase::IsCovered() const {
    std::vector<Canvas*> shown = Present(m_rootCanvases);
    std::erase_if(shown, [](const Canvas* a_canvas) { return !a_canvas->IsShown(); });
    return !shown.empty() && std::ranges::all_of(shown, [](const Canvas* a_canvas) {
        return CanvasSystem::Current().IsCovered(*a_canvas);
    });
}

void KelvoScreenBase::CloseImmediate(bool /*a_transitionCallbacks*/) {
    EnableCanvas(false);
    Close();
}

void KelvoScreenBase::RefreshContent(const Boxed& a_payload) {
    for (ScreenTransitionListener* listener : Present(m_listeners)) listener->RefreshContent(a_payload);
}

void KelvoScreenBase::OnWillTransitionIn() {
    TellListeners(&IScreenTransitionListener::OnWillTransitionIn);
    EnableMasksAndLists(true);
    RequestSound(TransitionInSound());
    Announce(Code::ScreenWillTransitionIn, Code::PopupWillTransitionIn, Code::OverlayWillTransitionIn);
}

void KelvoScreenBase::OnHasTransitionedIn() {
    TellListeners(&IScreenTransitionListener::OnHasTransitionedIn);
    for (ParticleSystem* particles : AllParticleSystems()) {
        if (particles->PlaysOnEnable() && !particles->IsPlaying()) particles->Play();
    }
    Announce(Code::ScreenHasTransitionedIn, Code::PopupHasTransitionedIn, Code::OverlayHasTransitionedIn);
}

void KelvoScreenBase::OnWillTransitionOut() {
    TellListeners(&IScreenTransitionListener::OnWillTransitionOut);
    StopParticles();
    for (const IScreenScrollList* list : Present(m_scrollRects)) {
        for (KelvoAnimatedUI* driver : Present(list->AnimManagers())) {
            if (driver->HasAnimator()) driver->SleepAnimator();
        }
    }
    RequestSound(TransitionOutSound());
    Announce(Code::ScreenWillTransitionOut, Code::PopupWillTransitionOut, Code::OverlayWillTransitionOut);
    if (!m_isOpen) Unsubscribe();
}

void KelvoScreenBase::OnHasTransitionedOut() {
    EnableCanvas(false);
    if (m_animManager) m_animManager->SleepAnimator();
    TellListeners(&IScreenTransitionListener::OnHasTransitionedOut);
    EnableMasksAndLists(false);
    StopParticles();
    Announce(Code::ScreenClosed, Code::PopupClosed, Code::OverlayClosed);
    Announce(Code::ScreenHasTransitionedOut, Code::PopupHasTransitionedOut, Code::OverlayHasTransitionedOut);
}

void KelvoScreenBase::Announce(Code a_ifScreen, Code a_ifPopup, Code a_ifOverlay) {
    if (m_isOverlay) return RouteUIEvent(a_ifOverlay, this);
    RouteUIEvent(m_isPopup ? a_ifPopup : a_ifScreen, this);
}

void KelvoScreenBase::TellListeners(void (IScreenTransitionListener::*a_stage)()) const {
    for (ScreenTransitionListener* listener : Present(m_listeners)) (listener->*a_stage)();
}

void KelvoScreenBase::EnableMasksAndLists(bool a_state) const {
    const auto enableAll = [a_state](const auto& a_components) {
        for (Component* component : Present(a_components)) component->SetEnabled(a_state);
    };
    enableAll(m_rectMasks);
    for (const IScreenScrollList* list : Present(m_scrollRects)) {
        enableAll(list->RectMasks());
        enableAll(list->Canvases());
    }
}

std::vector<ParticleSystem*> KelvoScreenBase::AllParticleSystems() const {
    auto systems = Present(m_particleSystems);
    for (const IScreenScrollList* list : Present(m_scrollRects)) {
        std::ranges::copy(Present(list->ParticleSystems()), std::back_inserter(systems));
    }
    return systems;
}

void KelvoScreenBase::StopParticles() const {
    for (ParticleSystem* particles : AllParticleSystems()) particles->Stop(ParticleSystem::Stopping::ClearParticles);
}

void KelvoScreenBase::RefreshOverlays(bool a_immediate) {
    if (!m_setOverlays || m_isOverlay) return;
    const auto overlays = TakeOverlaysToOpen();
    for (const OverlayNamesClass& overlay : overlays) OpenOverlay(overlay.Value(), a_immediate);
    if (!m_isPopup) RouteUIEvent(Code::CloseUnusedOverlays, overlays);
    OnOverlaysRefreshed();
}

std::vector<OverlayNamesClass> KelvoScreenBase::TakeOverlaysToOpen() {
    using State = OptionalOverlayNamesClass::StateName;
    std::vector<OverlayNamesClass> toOpen;
    std::vector<OverlayNames> keptClosed{OverlayNames::None};
    for (OptionalOverlayNamesClass& overlay : m_optionalOverlays) {
        if (overlay.Value() == OverlayNames::None) continue;
        const State state = overlay.State();
        if (state == State::Active || state == State::ActiveOneShot) toOpen.emplace_back(overlay.Value());
        if (state == State::Disabled || state == State::DisabledOneShot) keptClosed.push_back(overlay.Value());
        if (state == State::ActiveOneShot || state == State::DisabledOneShot) overlay.SetState(State::None);
    }
    for (const OverlayNamesClass& overlay : m_overlays) {
        if (std::ranges::count(keptClosed, overlay.Value()) == 0) toOpen.push_back(overlay);
    }
    if (toOpen.empty()) toOpen.emplace_back(OverlayNames::None);
    return toOpen;
}

void KelvoScreenBase::GoToScreen(ScreenNames a_target, SceneObject* a_source) {
    GoToScreenWithPayload(a_target, CreateScreenPayload(a_target, a_source));
}

void KelvoScreenBase::OpenPopup(PopupNames a_target, SceneObject* a_source) {
    OpenPopupWithPayload(a_target, CreatePopupPayload(a_target, a_source));
}

void KelvoScreenBase::OpenOverlay(OverlayNames a_target, bool a_immediate) {
    OpenOverlayWithPayload(a_target, CreateOverlayPayload(a_target, nullptr), a_immediate);
}

void KelvoScreenBase::GoToScreenWithPayload(ScreenNames a_target, const Boxed& a_payload) {
    RouteUIEvent(Code::GoToScreen, EventPayloadGoToScreen(a_target, a_payload));
    if (!m_isOverlay) Close();
}

void KelvoScreenBase::OpenPopupWithPayload(PopupNames a_target, const Boxed& a_payload) {
    RouteUIEvent(Code::OpenPopup, BoxedArray{a_target, a_payload});
}

void KelvoScreenBase::OpenOverlayWithPayload(OverlayNames a_target, const Boxed& a_payload, bool a_immediate) {
    RouteUIEvent(Code::OpenOverlay, BoxedArray{a_target, a_payload, a_immediate});
}

void KelvoScreenBase::Confirm(SceneObject* /*a_source*/) {
    if (m_isPopup) Close();
}

void KelvoScreenBase::Cancel(SceneObject* /*a_source*/) {
    if (m_isPopup) Close();
}

ScreenNames KelvoScreenBase::Source() const {
    return m_source == ScreenNames::None && !m_sourceObj ? m_backButtonFallback.Value() : m_source;
}

BackActionType KelvoScreenBase::EffectiveBackAction() const {
    if (BackAction() != BackActionType::Default) return BackAction();
    if (m_isPopup) return BackActionType::Close;
    return m_isOverlay ? BackActionType::RaycastSendBack : BackActionType::PreviousScreen;
}

void KelvoScreenBase::OnBackButton() {
    if (!m_isOpen) return;
    switch (EffectiveBackAction()) {
        case BackActionType::PreviousScreen:
            if (m_source == ScreenNames::None && !m_sourceObj) return;
            Close();
            return RouteUIEvent(Code::Back);
        case BackActionType::Close: return Close();
        case BackActionType::GoToScreen: return GoBackToScreen();
        case BackActionType::OpenPopup:
            if (BackButtonPopup() == PopupNames::None) return;
            return OpenPopupWithPayload(BackButtonPopup(), CreatePopupPayload(BackButtonPopup(), nullptr));
        case BackActionType::RaycastSendBack: return PassBackBeneath();
        case BackActionType::None:
        case BackActionType::Default: return;
    }
}

void KelvoScreenBase::GoBackToScreen() {
    const ScreenNames target = BackButtonScreen();
    if (target == ScreenNames::None) return;
    const EventPayloadGoToScreen request(target, CreateScreenPayload(target, nullptr), false);
    if (!m_isOverlay) Close();
    RouteUIEvent(Code::GoToScreen, request);
}

void KelvoScreenBase::PassBackBeneath() {
    // With nothing beneath, the request comes back to the current screen, which may be this one.
    if (std::exchange(m_isPassingBack, true)) return;
    m_ignoreRaycastBack = true;
    RouteUIEvent(Code::RaycastAndBack);
    m_isPassingBack = false;
}

std::vector<int> KelvoScreenBase::SortingOrders() const {
    std::vector<int> orders;
    for (const Canvas* canvas : Present(m_canvases)) orders.push_back(canvas->SortingOrder());
    return orders;
}

int KelvoScreenBase::GetHighestSortingOrder() const {
    const auto orders = SortingOrders();
    return orders.empty() ? 0 : std::ranges::max(orders);
}

int KelvoScreenBase::GetLowestSortingOrder() const {
    const auto orders = SortingOrders();
    return orders.empty() ? 0 : std::ranges::min(orders);
}

void KelvoScreenBase::SetSortingOrder(int a_sortingOrder) {
    // All are read first, because a nested canvas may follow its parent's.
    const auto orders = SortingOrders();
    if (orders.empty()) return;
    const int shift = a_sortingOrder - std::ranges::min(orders);
    auto order = orders.begin();
    for (Canvas* canvas : Present(m_canvases)) canvas->SetSortingOrder(*order++ + shift);
    for (const ParticleSystem* particles : Present(m_particleSystems)) {
        auto* renderer = particles->GetComponent<ParticleRenderer>();
        if (renderer) renderer->SetSortingOrder(renderer->SortingOrder() + shift);
    }
}

void KelvoScreenBase::Register(ScreenTransitionListener& a_listener) {
    if (std::ranges::count(m_listeners, Handle(a_listener)) == 0) m_listeners.emplace_back(a_listener);
}

void KelvoScreenBase::Deregister(ScreenTransitionListener& a_listener) {
    std::erase(m_listeners, Handle(a_listener));
}

void KelvoScreenBase::SubscribeTo(EnumValue a_code, EventHandler a_handler) {
    m_eventSubscriptions.emplace_back(EventRouter::Global(), std::move(a_handler), std::vector{a_code});
}
