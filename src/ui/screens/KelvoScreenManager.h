#pragma once

#include <deque>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "foundation/events/EventSubscriber.h"
#include "ui/screens/KelvoScreenBase.h"
#include "ui/screens/ResourceIndex.h"
#include "ui/screens/ScreenResourceRequest.h"

/// Owns every screen, popup and overlay: it loads each template when it is first wanted, keeps the one instance, and
/// takes requests from code and through KelvoUIEventCode. KelvoScreenManagerLoading.cpp holds the loading.
class KelvoScreenManager : public EventSubscriber, public ICloneAndDeprecate {
public:
    using ScreenLoadType = ::ScreenLoadType;
    using CloseCallback = Callback<const BoxedArray&>;

    static constexpr auto k_abGroupKey = "UIABTestGroup";
    static constexpr int k_minPopupSorting = 5;

    static void Describe(Fields<KelvoScreenManager>& a_fields);

    /// Null while there is none.
    static KelvoScreenManager* Instance();
    static ScreenLoadType ScreenResourceLoadingType();
    static void SetScreenResourceLoadingType(ScreenLoadType a_type);
    static ScreenResource::ABGroup ABTestingGroup() { return ScreenResource::ABTestingGroup(); }
    static void SetABTestingGroup(ScreenResource::ABGroup a_group) { ScreenResource::SetABTestingGroup(a_group); }

    /// Closes the current screen. Asking for the screen that is open does nothing, and its payload is lost.
    void OpenScreen(ScreenNames a_targetScreen, const Boxed& a_payload = {}, bool a_isForward = true);
    /// Pushes the callback, even an empty one, on a stack that all popups share.
    void OpenPopup(PopupNames a_targetPopup, const Boxed& a_payload = {}, CloseCallback a_onCloseCallback = {});
    /// Pops and calls the latest callback, whichever popup it came with. No other way of closing pops one.
    void ClosePopup(PopupNames a_targetPopup, const BoxedArray& a_onCloseData = {});

    /// Each is whichever opened last, even once it has closed.
    KelvoScreenBase* CurrentScreen() const { return m_currentScreen.Get(); }
    KelvoScreenBase* CurrentPopup() const { return m_currentPopup.Get(); }
    KelvoScreenBase* PreviousScreen() const { return m_previousScreen.Get(); }

    KelvoScreenBase* GetScreenInstance(ScreenNames a_name) const { return InstanceAt(EnumToResourceIndex(a_name)); }
    KelvoScreenBase* GetPopupInstance(PopupNames a_name) const { return InstanceAt(EnumToResourceIndex(a_name)); }
    KelvoScreenBase* GetOverlayInstance(OverlayNames a_name) const { return InstanceAt(EnumToResourceIndex(a_name)); }
    bool IsScreenInstanceLoaded(ScreenNames a_name) const { return GetScreenInstance(a_name) != nullptr; }
    bool IsPopupInstanceLoaded(PopupNames a_name) const { return GetPopupInstance(a_name) != nullptr; }
    bool IsOverlayInstanceLoaded(OverlayNames a_name) const { return GetOverlayInstance(a_name) != nullptr; }
    bool IsScreenOpen(ScreenNames a_name) const { return IsOpen(GetScreenInstance(a_name)); }
    bool IsPopupOpen(PopupNames a_name) const { return IsOpen(GetPopupInstance(a_name)); }
    bool IsOverlayOpen(OverlayNames a_name) const { return IsOpen(GetOverlayInstance(a_name)); }
    bool IsAnyScreenOpen() const { return IsAnyOpen(m_screens); }
    bool IsAnyPopupOpen() const { return IsAnyOpen(m_popups); }
    bool IsAnyOverlayOpen() const { return IsAnyOpen(m_overlays); }
    /// A closing popup is enabled until its transition ends.
    bool IsAnyPopupOpenOrEnabled() const;
    bool AllAssetsLoaded() const { return m_awaitingLoadQueue.empty() && m_loadingQueue.empty(); }

    /// One above everything shown; -1 when nothing is.
    int GetHighestSortingOrder() const { return GetHighestSortingOrderExcludingScreen(nullptr); }
    int GetHighestSortingOrderExcludingScreen(const KelvoScreenBase* a_screenToExclude) const;

    virtual bool IsBackButtonAllowed() const { return m_isBackButtonAllowed; }
    bool IsRemapping() const { return m_remap; }
    void SetRemapping(bool a_remap) { m_remap = a_remap; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Subscribe() override;

    virtual void DisplaySettings();
    virtual void DestroyScreen(ScreenResource& a_resource);

private:
    static bool IsOpen(const KelvoScreenBase* a_screen) { return a_screen && a_screen->IsOpen(); }
    static bool IsShown(const KelvoScreenBase* a_screen) {
        return IsOpen(a_screen) || (a_screen && a_screen->IsEnabled());
    }
    static bool IsAnyOpen(std::span<const ScreenResource> a_resources);
    KelvoScreenBase* InstanceAt(int a_resourceIndex) const;

    void RecordSource(KelvoScreenBase& a_screen) const;
    void RaycastPopupSortingOrder(KelvoScreenBase& a_popup) const;
    void CheckForScreenCollision(KelvoScreenBase& a_screen);
    static void LogScreenCollision(const std::string& a_stayed, const std::string& a_moved);

    void OnOpenScreenEvent(const Boxed& a_parameter);
    void OnOpenPopupEvent(const Boxed& a_parameter);
    void OnClosePopupEvent(const Boxed& a_parameter);
    void OnCloseAllPopups();
    void OnBack();
    void OnRaycastAndBack();
    void OnScreenOpened(const Boxed& a_parameter);
    void OnPopupOpened(const Boxed& a_parameter);
    void OnOpenOverlay(const Boxed& a_parameter);
    void OnCloseOverlay(const Boxed& a_parameter);
    void OnCloseUnusedOverlays(const Boxed& a_parameter);
    void OnRefreshContent(const Boxed& a_parameter);

    // Loading.
    /// Logs when there is none.
    ScreenResource* FindScreenResource(int a_resourceIndex);
    void Init(std::span<ScreenResource> a_resources);
    void AddToLoadingQueue(ScreenResourceRequest a_request);
    bool LoadNextAsync();
    Routine PreloadAsyncRoutine();
    void ProcessLoadingQueues();
    void PrefabLoaded(const Template& a_template, const ScreenResourceRequest& a_request);
    KelvoScreenBase* CreateScreen(const Template& a_template, int a_resourceIndex);
    void OpenLoaded(KelvoScreenBase& a_screen, const ScreenResourceRequest& a_request);
    void Forget(ScreenResource& a_resource);
    void OnPrewarm(const Boxed& a_parameter);
    void OnDestroyNamed(const Boxed& a_parameter);
    void OnDestroyAllPopups();

    ScreenLoadType m_screenLoadType = ScreenLoadType::RESOURCES;
    ScreenNamesClass m_defaultScreen;
    std::vector<ScreenResource> m_screens;
    std::vector<ScreenResource> m_popups;
    std::vector<ScreenResource> m_overlays;
    int m_maxActiveLoads = 5;
    bool m_isBackButtonAllowed = true;
    bool m_remap = false;

    std::map<int, ScreenResource*> m_dict;  ///< by index: the records that have been asked for
    std::deque<ScreenResourceRequest> m_awaitingLoadQueue;
    std::deque<ScreenResourceRequest> m_loadingQueue;
    Handle<KelvoScreenBase> m_currentScreen;
    Handle<KelvoScreenBase> m_previousScreen;
    Handle<KelvoScreenBase> m_currentPopup;
    std::vector<CloseCallback> m_onClosePopupCallbacks;
    bool m_collisionSwitch = true;  ///< the newcomer is the one that moves
    bool m_useExtraChecks = true;   ///< a record's identifier must fit its index
};
