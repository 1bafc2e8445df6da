#include "ui/screens/KelvoScreenManager.h"

#include <algorithm>

#include "engine/canvas/events/UIEvents.h"
#include "engine/host/Application.h"
#include "engine/host/Input.h"
#include "engine/scene/Time.h"
#include "ui/controls/GestureController.h"
#include "ui/helpers/KelvoUIUtils.h"

namespace {

struct SharedState {
    Handle<KelvoScreenManager> instance;
    ScreenLoadType loadType = ScreenLoadType::RESOURCES;
};

bool WasBackKeyPressed() {
    const Input& input = Input::Current();
    const bool pressed =
        input.WasPressed(Key::Escape) || input.WasPressed(Key::JoystickButton0) || input.WasPressed(Key::Backspace);
    return pressed && !UIEvents::Current().AreKeysTaken();
}

/// Empty unless the parameter is an array that long.
Boxed ElementOf(const Boxed& a_parameter, std::size_t a_index) {
    const auto* items = a_parameter.Find<BoxedArray>();
    return items && a_index < items->size() ? (*items)[a_index] : Boxed();
}

/// The name that the parameter is, or that it starts with.
template <class Names>
Names NameIn(const Boxed& a_parameter) {
    return a_parameter.As<Names>().value_or(ElementOf(a_parameter, 0).As<Names>().value_or(Names::None));
}

Boxed ArrayOrNothing(const Boxed& a_parameter) {
    return a_parameter.Find<BoxedArray>() ? a_parameter : Boxed();
}

}  // namespace

REGISTER_TYPE(KelvoScreenManager);

void KelvoScreenManager::Describe(Fields<KelvoScreenManager>& a_fields) {
    a_fields.Base<Component>().FIELD(m_screenLoadType).FIELD(m_defaultScreen).FIELD(m_screens).FIELD(m_popups);
    a_fields.FIELD(m_overlays).FIELD(m_maxActiveLoads).FIELD(m_isBackButtonAllowed).FIELD(m_remap);
}

KelvoScreenManager* KelvoScreenManager::Instance() {
    return World::Service<SharedState>().instance.Get();
}

ScreenLoadType KelvoScreenManager::ScreenResourceLoadingType() {
    return World::Service<SharedState>().loadType;
}

void KelvoScreenManager::SetScreenResourceLoadingType(ScreenLoadType a_type) {
    World::Service<SharedState>().loadType = a_type;
}

void KelvoScreenManager::OnCreate() {
    EventSubscriber::OnCreate();
    World::Service<SharedState>() = {this, m_screenLoadType};
    SetABTestingGroup(static_cast<ScreenResource::ABGroup>(SettingsStore::Current().GetInt(k_abGroupKey)));
}

void KelvoScreenManager::Subscribe() {
    using Code = KelvoUIEventCode;
    const auto on = [this](Code a_code, void (KelvoScreenManager::*a_handler)(const Boxed&)) {
        SubscribeTo(a_code, {this, [this, a_handler](EnumValue, const Boxed& a_parameter) {
                                 (this->*a_handler)(a_parameter);
                             }});
    };
    on(Code::GoToScreen, &KelvoScreenManager::OnOpenScreenEvent);
    on(Code::OpenPopup, &KelvoScreenManager::OnOpenPopupEvent);
    on(Code::ClosePopup, &KelvoScreenManager::OnClosePopupEvent);
    SubscribeTo(Code::CloseAllPopups, {this, &KelvoScreenManager::OnCloseAllPopups});
    SubscribeTo(Code::Back, {this, &KelvoScreenManager::OnBack});
    SubscribeTo(Code::RaycastAndBack, {this, &KelvoScreenManager::OnRaycastAndBack});
    on(Code::ScreenOpened, &KelvoScreenManager::OnScreenOpened);
    on(Code::PopupOpened, &KelvoScreenManager::OnPopupOpened);
    on(Code::OpenOverlay, &KelvoScreenManager::OnOpenOverlay);
    on(Code::CloseOverlay, &KelvoScreenManager::OnCloseOverlay);
    on(Code::CloseUnusedOverlays, &KelvoScreenManager::OnCloseUnusedOverlays);
    on(Code::Prewarm, &KelvoScreenManager::OnPrewarm);
    on(Code::RefreshContent, &KelvoScreenManager::OnRefreshContent);
    for (const Code code : {Code::DestroyScreen, Code::DestroyPopup, Code::DestroyOverlay})
        on(code, &KelvoScreenManager::OnDestroyNamed);
    SubscribeTo(Code::DestroyAllPopups, {this, &KelvoScreenManager::OnDestroyAllPopups});
}

void KelvoScreenManager::OnStart() {
    m_useExtraChecks = Application::Current().IsDevelopmentBuild();
    DisplaySettings();
    if (m_defaultScreen.Value() != ScreenNames::None) {
        OpenScreen(m_defaultScreen.Value());
        const auto record = m_dict.find(EnumToResourceIndex(m_defaultScreen.Value()));
        if (record != m_dict.end()) record->second->m_prewarm = false;
    }
    Init(m_overlays);
    Init(m_screens);
    Init(m_popups);
    StartRoutine(PreloadAsyncRoutine());
}

void KelvoScreenManager::DisplaySettings() {
    Time::SetMaximumDelta(0.0667f);
    Host::Current().SetVerticalSync(true);
    Application::Current().SetTargetFrameRate(60);
}

void KelvoScreenManager::OnUpdate() {
    if (!AllAssetsLoaded()) ProcessLoadingQueues();
    if (WasBackKeyPressed() && IsBackButtonAllowed() && GestureController::CanPressButton(0.0f, false)) {
        RouteUIEvent(KelvoUIEventCode::RaycastAndBack);
    }
}

void KelvoScreenManager::OnDestroy() {
    // Nobody would be left to open the gate.
    if (!AllAssetsLoaded()) GestureController::SetWaitingForScreens(false);
    m_currentScreen = m_previousScreen = nullptr;
    EventSubscriber::OnDestroy();
}

KelvoScreenBase* KelvoScreenManager::InstanceAt(int a_resourceIndex) const {
    const auto record = m_dict.find(a_resourceIndex);
    return record != m_dict.end() ? record->second->m_instance.Get() : nullptr;
}

bool KelvoScreenManager::IsAnyOpen(std::span<const ScreenResource> a_resources) {
    return std::ranges::any_of(a_resources, [](const auto& a_record) { return IsOpen(a_record.m_instance.Get()); });
}

bool KelvoScreenManager::IsAnyPopupOpenOrEnabled() const {
    return std::ranges::any_of(m_popups, [](const auto& a_record) { return IsShown(a_record.m_instance.Get()); });
}

void KelvoScreenManager::OpenScreen(ScreenNames a_targetScreen, const Boxed& a_payload, bool a_isForward) {
    if (IsOpen(CurrentScreen()) && m_currentScreen->ScreenName() == a_targetScreen) return;
    ScreenResource* record = FindScreenResource(EnumToResourceIndex(a_targetScreen));
    if (!record) return;
    if (m_currentScreen) m_currentScreen->Close();

    KelvoScreenBase* screen = record->m_instance.Get();
    if (!screen) return AddToLoadingQueue({*record, m_screenLoadType, true, a_payload, a_isForward, false});
    if (a_isForward) RecordSource(*screen);
    screen->RefreshContent(a_payload);
    CheckForScreenCollision(*screen);
    screen->Open();
}

void KelvoScreenManager::RecordSource(KelvoScreenBase& a_screen) const {
    if (!m_currentScreen || CurrentScreen() == &a_screen) return;
    a_screen.SetSource(m_currentScreen->ScreenName());
    a_screen.SetSourceObj(m_currentScreen->ScreenName() == ScreenNames::None ? CurrentScreen() : nullptr);
}

void KelvoScreenManager::OpenPopup(PopupNames a_targetPopup, const Boxed& a_payload, CloseCallback a_onCloseCallback) {
    m_onClosePopupCallbacks.push_back(std::move(a_onCloseCallback));
    ScreenResource* record = FindScreenResource(EnumToResourceIndex(a_targetPopup));
    if (!record) return;

    KelvoScreenBase* popup = record->m_instance.Get();
    if (!popup) return AddToLoadingQueue({*record, m_screenLoadType, true, a_payload, true, false});
    popup->RefreshContent(a_payload);
    RaycastPopupSortingOrder(*popup);
    popup->Open();
}

void KelvoScreenManager::ClosePopup(PopupNames a_targetPopup, const BoxedArray& a_onCloseData) {
    if (IsPopupOpen(a_targetPopup)) GetPopupInstance(a_targetPopup)->Close();
    if (m_onClosePopupCallbacks.empty()) return;
    const CloseCallback callback = std::move(m_onClosePopupCallbacks.back());
    m_onClosePopupCallbacks.pop_back();
    callback(a_onCloseData);
}

int KelvoScreenManager::GetHighestSortingOrderExcludingScreen(const KelvoScreenBase* a_screenToExclude) const {
    int highest = -1;
    for (const auto& [index, record] : m_dict) {
        const KelvoScreenBase* screen = record->m_instance.Get();
        if (screen != a_screenToExclude && IsShown(screen))
            highest = std::max(highest, screen->GetHighestSortingOrder());
    }
    if (highest >= 0) return highest + 1;
    Log::Warning("GetHighestSortingOrderExcludingScreen did not find an open screen!");
    return -1;
}

void KelvoScreenManager::RaycastPopupSortingOrder(KelvoScreenBase& a_popup) const {
    a_popup.SetSortingOrder(
        std::max({GetHighestSortingOrderExcludingScreen(&a_popup), k_minPopupSorting, a_popup.DefaultSorting()}));
}

void KelvoScreenManager::CheckForScreenCollision(KelvoScreenBase& a_screen) {
    KelvoScreenBase* current = CurrentScreen();
    if (!current || current == &a_screen) return;
    const auto isTaken = [current](int a_order) {
        return a_order >= current->GetLowestSortingOrder() && a_order <= current->GetHighestSortingOrder();
    };
    if (!isTaken(a_screen.GetLowestSortingOrder()) && !isTaken(a_screen.GetHighestSortingOrder())) return;

    const bool newcomerMoves = m_collisionSwitch || current->HasCollided();
    KelvoScreenBase& moved = newcomerMoves ? a_screen : *current;
    const KelvoScreenBase& stayed = newcomerMoves ? *current : a_screen;
    moved.SetSortingOrder(stayed.GetHighestSortingOrder() + 1);
    LogScreenCollision(stayed.Name(), moved.Name());

    if (!current->HasCollided()) m_collisionSwitch = !m_collisionSwitch;
    current->SetHasCollided(true);
    a_screen.SetHasCollided(true);
}

void KelvoScreenManager::LogScreenCollision(const std::string& a_stayed, const std::string& a_moved) {
    if (!Application::Current().IsDevelopmentBuild()) return;
    Log::Warning(
        "Screen collision detected between: <b>{0}</b> and <b>{1}</b>\n"
        "To avoid collision set the <b>Canvas Sort Order</b> in the prefab.\n"
        "Screens that can transition to one another should have\n"
        "different sorting orders. Shifting {1} forward.\n",
        KelvoUIUtils::WithoutCloneSuffix(a_stayed), KelvoUIUtils::WithoutCloneSuffix(a_moved));
}

void KelvoScreenManager::OnOpenScreenEvent(const Boxed& a_parameter) {
    const auto request = a_parameter.As<EventPayloadGoToScreen>().value_or(
        EventPayloadGoToScreen(NameIn<ScreenNames>(a_parameter), ArrayOrNothing(a_parameter)));
    if (request.m_target == ScreenNames::None) return Log::Warning("Ignoring goto screen request None!");
    OpenScreen(request.m_target, request.m_payload, request.m_isForward);
}

void KelvoScreenManager::OnOpenPopupEvent(const Boxed& a_parameter) {
    const auto popup = NameIn<PopupNames>(a_parameter);
    if (popup == PopupNames::None) return Log::Warning("Ignoring open popup request None!");
    OpenPopup(popup, ArrayOrNothing(a_parameter));
}

void KelvoScreenManager::OnClosePopupEvent(const Boxed& a_parameter) {
    if (const auto popup = a_parameter.As<PopupNames>()) ClosePopup(*popup);
}

void KelvoScreenManager::OnCloseAllPopups() {
    for (const ScreenResource& record : m_popups) {
        if (IsOpen(record.m_instance.Get())) record.m_instance->Close();
    }
}

void KelvoScreenManager::OnOpenOverlay(const Boxed& a_parameter) {
    const auto name = NameIn<OverlayNames>(a_parameter);
    ScreenResource* record = name != OverlayNames::None ? FindScreenResource(EnumToResourceIndex(name)) : nullptr;
    if (!record) return;
    const Boxed payload = ElementOf(a_parameter, 1);
    const bool immediate = ElementOf(a_parameter, 2).As<bool>().value_or(false);

    KelvoScreenBase* overlay = record->m_instance.Get();
    if (!overlay) return AddToLoadingQueue({*record, m_screenLoadType, true, payload, false, immediate});
    overlay->RefreshContent(payload);
    immediate ? overlay->OpenImmediate(false) : overlay->Open();
}

void KelvoScreenManager::OnCloseOverlay(const Boxed& a_parameter) {
    const auto name = NameIn<OverlayNames>(a_parameter);
    if (IsOverlayOpen(name)) GetOverlayInstance(name)->Close();
}

void KelvoScreenManager::OnCloseUnusedOverlays(const Boxed& a_parameter) {
    const auto* used = a_parameter.Find<std::vector<OverlayNamesClass>>();
    if (!used) return;
    const auto indexOf = [](const OverlayNamesClass& a_name) { return EnumToResourceIndex(a_name.Value()); };
    for (const ScreenResource& record : m_overlays) {
        const bool isUsed = std::ranges::count(*used, record.m_resourceIndex, indexOf) > 0;
        if (!isUsed && IsOpen(record.m_instance.Get())) record.m_instance->Close();
    }
}

void KelvoScreenManager::OnScreenOpened(const Boxed& a_parameter) {
    auto* screen = a_parameter.Target<KelvoScreenBase>();
    if (!screen) return;
    if (m_currentScreen && !screen->IsPopup() && !screen->IsOverlay()) m_previousScreen = m_currentScreen;
    m_currentScreen = screen;
}

void KelvoScreenManager::OnPopupOpened(const Boxed& a_parameter) {
    if (auto* popup = a_parameter.Target<KelvoScreenBase>()) m_currentPopup = popup;
}

void KelvoScreenManager::OnRaycastAndBack() {
    for (const UIHit& hit : UIEvents::Raycast(Vec2(Host::Current().WindowSize()) * 0.5f)) {
        auto* screen = hit.object->GetComponentInParent<KelvoScreenBase>();
        if (screen && !screen->IgnoreRaycastBack()) return screen->OnBackButton();
    }
    if (m_currentScreen) m_currentScreen->OnBackButton();
}

void KelvoScreenManager::OnBack() {
    KelvoScreenBase* current = CurrentScreen();
    if (!current) return;
    if (const ScreenNames source = current->Source(); source != ScreenNames::None) {
        current->OnBackButton();
        RouteUIEvent(KelvoUIEventCode::GoToScreen, EventPayloadGoToScreen(source, {}, false));
    } else if (KelvoScreenBase* unnamed = current->SourceObj()) {
        unnamed->Open();
    }
}

void KelvoScreenManager::OnRefreshContent(const Boxed& a_parameter) {
    if (const auto* items = a_parameter.Find<BoxedArray>()) {
        const auto* name = items->size() >= 2 ? items->front().Find<EnumValue>() : nullptr;
        KelvoScreenBase* named = name ? InstanceAt(EnumToResourceIndex(*name).value_or(-1)) : nullptr;
        if (named) named->RefreshContent((*items)[1]);
        return;
    }
    if (m_currentScreen) m_currentScreen->RefreshContent(a_parameter);
    for (const auto* records : {&m_popups, &m_overlays}) {
        for (const ScreenResource& record : *records) {
            if (IsOpen(record.m_instance.Get())) record.m_instance->RefreshContent(a_parameter);
        }
    }
}
