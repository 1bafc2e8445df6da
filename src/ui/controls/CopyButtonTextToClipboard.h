#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/scene/Component.h"

class Text;

/// Copies the label on its object when that is touched.
class CopyButtonTextToClipboard final : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& a_event) override;

private:
    void OnStart() override;

    Handle<Text> m_text;  ///< of several, a plain one before a KelvoTextPro
};
