#pragma once

#include "engine/scene/Component.h"
#include "ui/helpers/ICloneAndDeprecate.h"
#include "ui/screens/ScreenListeners.h"

class KelvoScreenBase;

/// The base of content that follows its screen's payload and transitions. It is enabled while the screen is shown.
/// It registers at its first frame; one that needs the screen's first payload is named in the screen's m_listeners.
class ScreenTransitionListener : public Component, public IScreenTransitionListener, public ICloneAndDeprecate {
public:
    static void Describe(Fields<ScreenTransitionListener>& a_fields);

    void RefreshContent(const Boxed& /*a_payload*/) override {}
    void OnWillTransitionIn() override { SetEnabled(true); }
    void OnHasTransitionedIn() override {}
    void OnWillTransitionOut() override {}
    void OnHasTransitionedOut() override { SetEnabled(false); }

    void FindParentScreen();
    void Register();
    void Deregister();

protected:
    void OnStart() override;
    void OnDestroy() override { Deregister(); }
    void OnParentChanged() override;

    Handle<KelvoScreenBase> m_parentScreen;

private:
    bool m_isRegistered = false;
};
