#pragma once

#include <string>
#include <utility>

#include "devtools/panel/DebugPanel.h"
#include "engine/scene/Component.h"

/// A component that is a section of the debug panel from its first frame until it is destroyed.
class DebugPanelSection : public Component {
public:
    virtual void RenderDebugPanel() = 0;

protected:
    DebugPanelSection(std::string a_title, int a_priority) : m_title(std::move(a_title)), m_priority(a_priority) {}

    void OnStart() override {
        DebugPanel::RegisterSection(m_title, m_priority, {this, &DebugPanelSection::RenderDebugPanel}, false);
    }
    void OnDestroy() override { DebugPanel::UnregisterSection(m_title); }

private:
    std::string m_title;
    int m_priority;
};
