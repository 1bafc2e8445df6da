#include "ui/screens/ScreenTransitionListener.h"

#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"
#include "ui/screens/KelvoScreenBase.h"

REGISTER_TYPE(ScreenTransitionListener);

void ScreenTransitionListener::Describe(Fields<ScreenTransitionListener>& a_fields) {
    a_fields.Base<Component>().FIELD(m_parentScreen);
}

void ScreenTransitionListener::OnStart() {
    if (!m_parentScreen) FindParentScreen();
    Register();
}

void ScreenTransitionListener::OnParentChanged() {
    FindParentScreen();
    Register();
}

void ScreenTransitionListener::FindParentScreen() {
    auto* found = GetComponentInParent<KelvoScreenBase>();
    if (m_parentScreen.Get() != found) Deregister();
    m_parentScreen = found;
}

void ScreenTransitionListener::Register() {
    if (m_parentScreen && !std::exchange(m_isRegistered, true)) m_parentScreen->Register(*this);
}

void ScreenTransitionListener::Deregister() {
    if (std::exchange(m_isRegistered, false) && m_parentScreen) m_parentScreen->Deregister(*this);
}
