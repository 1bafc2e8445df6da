#include "ui/controls/CopyButtonTextToClipboard.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/SceneObject.h"
#include "ui/text/KelvoTextPro.h"

REGISTER_TYPE(CopyButtonTextToClipboard);

void CopyButtonTextToClipboard::OnStart() {
    for (Text* text : Object().GetComponents<Text>()) {
        text->SetRaycastTarget(true);
        if (!m_text || dynamic_cast<KelvoTextPro*>(m_text.Get())) m_text = text;
    }
}

void CopyButtonTextToClipboard::OnPointerDown(const PointerEvent& /*a_event*/) {
    if (!m_text) {
        return Log::Warning(
            "No Text component found on this CopyButtonTextToClipboard gameObject. Only add this to existing Text "
            "objects that are raycastTarget true.");
    }
    Host::Current().SetClipboard(m_text->GetText());
    Log::Info("Copied '{0}' to clipboard", m_text->GetText());
}
