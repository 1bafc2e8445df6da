#include "ui/screens/ScreenEventCollector.h"

#include "ui/helpers/UIExtensionMethods.h"

REGISTER_TYPE(ScreenEventCollector);

void ScreenEventCollector::OnCreate() {
    m_screenListener = UIExtensionMethods::GetAnotherComponent<IScreenEventListener>(*this);
    m_rapidListener = UIExtensionMethods::GetAnotherComponent<IRapidActionListener>(*this);
}

void ScreenEventCollector::GoToScreen(ScreenNames a_target, SceneObject* a_source) {
    Relay(m_screenListener, &IScreenEventListener::GoToScreen, a_target, a_source);
}

void ScreenEventCollector::OpenPopup(PopupNames a_target, SceneObject* a_source) {
    Relay(m_screenListener, &IScreenEventListener::OpenPopup, a_target, a_source);
}

void ScreenEventCollector::Select(int a_index, SceneObject* a_source) {
    Relay(m_screenListener, &IScreenEventListener::Select, a_index, a_source);
}

void ScreenEventCollector::Deselect(int a_index, SceneObject* a_source) {
    Relay(m_screenListener, &IScreenEventListener::Deselect, a_index, a_source);
}

bool ScreenEventCollector::RapidActionStart(RapidActionType a_action, const std::string& a_custom,
                                            SceneObject* a_source) {
    return !m_rapidListener || m_rapidListener->RapidActionStart(a_action, a_custom, a_source);
}

void ScreenEventCollector::RapidActionEnd(RapidActionType a_action, const std::string& a_custom,
                                          SceneObject* a_source) {
    Relay(m_rapidListener, &IRapidActionListener::RapidActionEnd, a_action, a_custom, a_source);
}

void ScreenEventCollector::RapidAction(RapidActionType a_action, const std::string& a_custom, SceneObject* a_source) {
    Relay(m_rapidListener, &IRapidActionListener::RapidAction, a_action, a_custom, a_source);
}

void ScreenEventCollector::RapidActionPressure(RapidActionType a_action, float a_pressure, const std::string& a_custom,
                                               SceneObject* a_source) {
    Relay(m_rapidListener, &IRapidActionListener::RapidActionPressure, a_action, a_pressure, a_custom, a_source);
}
