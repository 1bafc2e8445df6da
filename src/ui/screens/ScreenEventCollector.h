#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/screens/ScreenListeners.h"

/// Stands beside a screen and relays its controls' requests, so that no control needs to know the screen's class.
class ScreenEventCollector final : public Component, public IScreenEventListener, public IRapidActionListener {
public:
    void Open() override { Relay(m_screenListener, &IScreenEventListener::Open); }
    void Close() override { Relay(m_screenListener, &IScreenEventListener::Close); }
    void OnBackButton() override { Relay(m_screenListener, &IScreenEventListener::OnBackButton); }
    void Confirm(SceneObject* a_source) override { Relay(m_screenListener, &IScreenEventListener::Confirm, a_source); }
    void Cancel(SceneObject* a_source) override { Relay(m_screenListener, &IScreenEventListener::Cancel, a_source); }
    void Prev(SceneObject* a_source) override { Relay(m_screenListener, &IScreenEventListener::Prev, a_source); }
    void Next(SceneObject* a_source) override { Relay(m_screenListener, &IScreenEventListener::Next, a_source); }
    void GoToScreen(ScreenNames a_target, SceneObject* a_source) override;
    void OpenPopup(PopupNames a_target, SceneObject* a_source) override;
    void Select(int a_index, SceneObject* a_source) override;
    void Deselect(int a_index, SceneObject* a_source) override;

    /// Allowed when nobody listens.
    bool RapidActionStart(RapidActionType a_action, const std::string& a_custom, SceneObject* a_source) override;
    void RapidActionEnd(RapidActionType a_action, const std::string& a_custom, SceneObject* a_source) override;
    void RapidAction(RapidActionType a_action, const std::string& a_custom, SceneObject* a_source) override;
    void RapidActionPressure(RapidActionType a_action, float a_pressure, const std::string& a_custom,
                             SceneObject* a_source) override;

private:
    void OnCreate() override;

    template <class Listener, class Method, class... Args>
    static void Relay(const Handle<Listener>& a_listener, Method a_method, const Args&... a_arguments) {
        if (Listener* listener = a_listener.Get()) (listener->*a_method)(a_arguments...);
    }

    Handle<IScreenEventListener> m_screenListener;
    Handle<IRapidActionListener> m_rapidListener;
};
