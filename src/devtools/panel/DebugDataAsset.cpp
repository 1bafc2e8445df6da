/*
 * Draws an editor row for a field and records whether the user changed anything during one pass.
 * RenderDebugMenu clears the flag and runs the derived class's DoRenderDebugMenu; the DebugExpose
 * methods called from there set it again, through ReportChange or, for enums, directly.
 */
#include "devtools/panel/DebugDataAsset.h"

#include <vector>

#include "devtools/gui/Gui.h"
#include "engine/core/Format.h"

bool DebugDataAsset::RenderDebugMenu() {
    m_dataChanged = false;
    DoRenderDebugMenu();
    return m_dataChanged;
}

template <class Number>
Number DebugDataAsset::ExposeNumber(Number a_value, const std::string& a_label) {
    const std::string shown = ToText(a_value);
    std::string edited;
    Gui::Row(a_label, [&] { edited = Gui::TextField(shown); });
    // A float's text is rounded, and reading that back is no edit.
    if (edited == shown) return a_value;

    // Letters typed over 7 give 0 and report a change; typed over 0 they give 0 and report
    // nothing.
    const Number result = ParseNumber<Number>(TrimSpaces(edited)).value_or(Number{});
    if (result != a_value) ReportChange();
    return result;
}

int DebugDataAsset::DebugExposeIntVariable(int a_value, const std::string& a_label) {
    return ExposeNumber(a_value, a_label);
}

float DebugDataAsset::DebugExposeFloatVariable(float a_value, const std::string& a_label) {
    return ExposeNumber(a_value, a_label);
}

bool DebugDataAsset::DebugExposeBoolVariable(bool a_value, const std::string& a_label) {
    bool result = a_value;
    Gui::Row(a_label, [&] { result = Gui::Toggle({}, a_value); });
    if (result != a_value) ReportChange();
    return result;
}

int DebugDataAsset::DebugExposeEnumVariable(EnumValue a_value, const std::string& a_label, int a_xCount) {
    std::vector<std::string> names;
    // Stays -1 when no member has the value, and is then returned unless a name is picked.
    // Otherwise the result is a position: with members valued 10 and 20, picking the second gives
    // 1.
    int current = -1;
    for (const EnumInfo::Member& member : a_value.Type().Members()) {
        if (member.value == a_value.Number()) current = static_cast<int>(names.size());
        names.emplace_back(member.name);
    }
    int selected = current;
    Gui::Row(a_label, [&] { selected = Gui::SelectionGrid(current, names, a_xCount); });
    if (selected != current) m_dataChanged = true;
    return selected;
}

void DebugDataAsset::ReportChange() {
    // Set before the event, so that a listener asking DataChanged already gets true.
    m_dataChanged = true;
    OnDataChangeEvent();
}
