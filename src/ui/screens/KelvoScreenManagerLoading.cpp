#include <algorithm>

#include "ui/controls/GestureController.h"
#include "ui/helpers/KelvoUIUtils.h"
#include "ui/screens/KelvoScreenManager.h"

ScreenResource* KelvoScreenManager::FindScreenResource(int a_resourceIndex) {
    const EnumValue name = ResourceIndexToEnum(a_resourceIndex);
    auto& records = IsPopup(a_resourceIndex) ? m_popups : (IsOverlay(a_resourceIndex) ? m_overlays : m_screens);
    for (ScreenResource& record : records) {
        if (a_resourceIndex < 0 || record.m_resourceIndex != a_resourceIndex) continue;
        if (!m_useExtraChecks || KelvoUIUtils::LooseName(record.m_id) == KelvoUIUtils::LooseName(name.ToString()))
            return &record;
    }
    Log::Error(
        "KelvoScreenManager: <b>{0}</b> not found! Try to validate and rebuild enums\n"
        "The expected resource index is <b>{1}</b>",
        name, a_resourceIndex);
    return nullptr;
}

void KelvoScreenManager::Init(std::span<ScreenResource> a_resources) {
    for (ScreenResource& record : a_resources) {
        if (!record.m_prewarm) continue;
        if (!NameToResourceIndex(record.m_id)) {
            return Log::Error("Unable to prewarm screen: {0} because the enum is undefined!", record.m_id);
        }
        AddToLoadingQueue({record, m_screenLoadType, false, {}, true, false});
    }
}

void KelvoScreenManager::OnPrewarm(const Boxed& a_parameter) {
    const auto* name = a_parameter.Find<EnumValue>();
    if (!name) return Log::Error("Prewarm requires an enum as a parameter!");
    const auto index = EnumToResourceIndex(*name);
    if (!index) return Log::Error("Prewarm enum type {0} not recognised!", name->Type().Name());
    ScreenResource* record = FindScreenResource(*index);
    if (record && !record->m_instance) AddToLoadingQueue({*record, m_screenLoadType, false, {}, true, false});
}

void KelvoScreenManager::AddToLoadingQueue(ScreenResourceRequest a_request) {
    const auto queuedIn = [&a_request](std::deque<ScreenResourceRequest>& a_queue) {
        const auto queued =
            std::ranges::find(a_queue, a_request.m_resourceIndex, &ScreenResourceRequest::m_resourceIndex);
        return queued != a_queue.end() ? &*queued : nullptr;
    };
    ScreenResourceRequest* earlier = queuedIn(m_awaitingLoadQueue);
    if (!earlier) earlier = queuedIn(m_loadingQueue);

    ScreenResource& record =
        *m_dict.try_emplace(a_request.m_resourceIndex, a_request.m_screenResourceToLoad).first->second;
    if (std::exchange(record.m_loadRequested, true) && !earlier) return;

    if (a_request.m_openOnLoad) GestureController::SetWaitingForScreens(true);
    if (earlier) return earlier->Merge(std::move(a_request));
    m_awaitingLoadQueue.push_back(std::move(a_request));
}

bool KelvoScreenManager::LoadNextAsync() {
    const auto inFlight = std::ranges::count(m_loadingQueue, false, &ScreenResourceRequest::IsDone);
    if (m_awaitingLoadQueue.empty() || inFlight >= std::max(m_maxActiveLoads, 1)) return false;
    m_loadingQueue.emplace_back(std::move(m_awaitingLoadQueue.front())).LoadScreen();
    m_awaitingLoadQueue.pop_front();
    return true;
}

Routine KelvoScreenManager::PreloadAsyncRoutine() {
    while (!m_awaitingLoadQueue.empty()) {
        if (!LoadNextAsync()) co_await NextFrame();
    }
}

void KelvoScreenManager::ProcessLoadingQueues() {
    // Searched afresh each time: a screen that opens may ask for others.
    const auto nextDone = [this] { return std::ranges::find_if(m_loadingQueue, &ScreenResourceRequest::IsDone); };
    for (auto done = nextDone(); done != m_loadingQueue.end(); done = nextDone()) {
        const ScreenResourceRequest request = std::move(*done);
        m_loadingQueue.erase(done);

        ScreenResource& record = *request.m_screenResourceToLoad;
        if (const Template* loaded = request.LoadedTemplate()) {
            Log::Guard([&] { PrefabLoaded(*loaded, request); });
        } else {
            Log::Error("KelvoScreenManager: could not load {0}: {1}", record.m_id, request.m_asyncRequest->Error());
        }
        if (!record.m_instance) Forget(record);
    }
    LoadNextAsync();
    if (AllAssetsLoaded()) GestureController::SetWaitingForScreens(false);
}

void KelvoScreenManager::PrefabLoaded(const Template& a_template, const ScreenResourceRequest& a_request) {
    KelvoScreenBase* screen = CreateScreen(a_template, a_request.m_resourceIndex);
    if (!screen) return;
    if (!screen->IsPopup() && a_request.m_isForward) RecordSource(*screen);
    a_request.m_screenResourceToLoad->m_instance = screen;
    screen->Init();

    if (a_request.m_openOnLoad) return OpenLoaded(*screen, a_request);
    RouteUIEvent(KelvoUIEventCode::ScreenCreated, screen);
    screen->CloseImmediate(false);
}

KelvoScreenBase* KelvoScreenManager::CreateScreen(const Template& a_template, int a_resourceIndex) {
    SceneObject& object = a_template.Instantiate(&Object());
    auto* screen = object.GetComponent<KelvoScreenBase>();
    if (!screen) {
        Log::Error("KelvoScreenManager: the template {0} holds no screen", a_template.Root().Name());
        return nullptr;
    }
    if (!object.IsActiveSelf()) {
        Log::Error(
            "Screen prefab disabled! {0}\n"
            "<b>Activating this gameobject is very slow!</b> Always leave screen prefabs active.",
            object.Name());
        object.SetActive(true);
    }
    object.SetName(KelvoUIUtils::WithoutCloneSuffix(object.Name()));

    const EnumValue name = ResourceIndexToEnum(a_resourceIndex);
    screen->SetIsPopup(IsPopup(a_resourceIndex));
    screen->SetIsOverlay(IsOverlay(a_resourceIndex));
    screen->SetScreenName(name.As<ScreenNames>().value_or(ScreenNames::None));
    screen->SetPopupName(name.As<PopupNames>().value_or(PopupNames::None));
    screen->SetOverlayName(name.As<OverlayNames>().value_or(OverlayNames::None));
    screen->SetupCanvases();
    return screen;
}

void KelvoScreenManager::OpenLoaded(KelvoScreenBase& a_screen, const ScreenResourceRequest& a_request) {
    a_screen.RefreshContent(a_request.m_payload);
    if (a_screen.IsPopup()) {
        a_screen.SetDefaultSorting(a_screen.GetLowestSortingOrder());
        RaycastPopupSortingOrder(a_screen);
    } else if (!a_screen.IsOverlay()) {
        // Another screen may have opened during the load, and nothing else would close it.
        if (IsOpen(CurrentScreen())) m_currentScreen->Close();
        CheckForScreenCollision(a_screen);
    }
    RouteUIEvent(KelvoUIEventCode::ScreenCreated, &a_screen);
    a_request.m_isImmediate ? a_screen.OpenImmediate(false) : a_screen.Open();
}

void KelvoScreenManager::Forget(ScreenResource& a_resource) {
    m_dict.erase(a_resource.m_resourceIndex);
    a_resource.m_loadRequested = false;
    a_resource.m_instance = nullptr;
}

void KelvoScreenManager::DestroyScreen(ScreenResource& a_resource) {
    if (!m_dict.contains(a_resource.m_resourceIndex)) return;
    if (a_resource.m_instance) a_resource.m_instance->Object().Destroy();
    Forget(a_resource);
}

void KelvoScreenManager::OnDestroyNamed(const Boxed& a_parameter) {
    const auto* name = a_parameter.Find<EnumValue>();
    const int index = name ? EnumToResourceIndex(*name).value_or(-1) : -1;
    ScreenResource* record = index >= 0 ? FindScreenResource(index) : nullptr;
    if (record && record->m_instance) DestroyScreen(*record);
}

void KelvoScreenManager::OnDestroyAllPopups() {
    for (ScreenResource& record : m_popups) {
        if (record.m_instance) DestroyScreen(record);
    }
}
