#pragma once

#include "engine/canvas/controls/Toggle.h"
#include "ui/controls/ToggleFeedback.h"

/// A toggle behind the press gate, whose states are shown by its animator alone.
class KelvoToggle : public ToggleFeedback<Toggle> {
public:
    static void Describe(Fields<KelvoToggle>& a_fields);

    /// Also the group that a copy of this toggle joins.
    void SetGroup(ToggleGroup* a_group);

    void OnPointerClick(const PointerEvent& a_event) override;
    void OnSubmit() override;

protected:
    void OnCreate() override;
    void OnStateChanged(State a_state, bool /*a_instant*/) override { Animate(a_state, IsOn()); }

    virtual void OnToggle(bool a_state) { Animate(State::Normal, a_state); }

private:
    // These two take the place of the stock toggle's at creation.
    Listeners<bool> m_customEvents;
    Handle<ToggleGroup> m_toggleGroup;
};

/// Its panel is active while it is on.
class KelvoTab : public KelvoToggle {
public:
    static void Describe(Fields<KelvoTab>& a_fields);

    /// Shows or hides the panel without changing the value.
    void Toggle(bool a_enable) { OnToggle(a_enable); }

protected:
    void OnToggle(bool a_state) override;

private:
    Handle<SceneObject> m_panel;
};

/// Its canvas is enabled while it is on.
class KelvoCanvasTab : public KelvoToggle {
public:
    static void Describe(Fields<KelvoCanvasTab>& a_fields);

protected:
    void OnToggle(bool a_state) override;

private:
    Handle<Canvas> m_canvas;
};
