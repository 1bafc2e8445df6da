#pragma once

#include "devtools/gui/GuiSystem.h"
#include "engine/scene/Component.h"

/// A component that draws with Gui in every frame in which it is enabled.
class GuiComponent : public Component {
protected:
    virtual void OnGui() = 0;

    void OnEnable() override { GuiSystem::Current().OnGui.Add(this, &GuiComponent::OnGui); }
    void OnDisable() override { GuiSystem::Current().OnGui.RemoveAll(this); }
};
