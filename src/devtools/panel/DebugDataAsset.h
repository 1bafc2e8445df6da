#pragma once

#include <string>

#include "engine/core/Multicast.h"
#include "engine/core/data/Enum.h"

/// A base for data that draws editors for its own fields in a section of the debug panel.
class DebugDataAsset {
public:
    virtual ~DebugDataAsset() = default;

    /// True when a field was changed.
    bool RenderDebugMenu();
    bool DataChanged() const { return m_dataChanged; }

    // Each draws a row and gives the value as edited. Text that is no number counts as 0.
    int DebugExposeIntVariable(int a_value, const std::string& a_label);
    float DebugExposeFloatVariable(float a_value, const std::string& a_label);
    bool DebugExposeBoolVariable(bool a_value, const std::string& a_label);
    /// Gives the index of the chosen name, and raises no event.
    int DebugExposeEnumVariable(EnumValue a_value, const std::string& a_label, int a_xCount);

    /// Raised before the new value is handed back.
    Multicast<> OnDataChangeEvent;

protected:
    virtual void DoRenderDebugMenu() = 0;

private:
    template <class Number>
    Number ExposeNumber(Number a_value, const std::string& a_label);
    void ReportChange();

    bool m_dataChanged = false;
};
