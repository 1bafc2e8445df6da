#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "engine/canvas/CanvasTest.h"
#include "foundation/events/RouterSubscription.h"
#include "ui/names/KelvoUIEventCode.h"
#include "ui/screens/KelvoScreenBase.h"

/// A screen that writes down what reaches it.
class SpyScreen final : public KelvoScreenBase {
public:
    std::string TakeNotes() { return std::exchange(m_notes, {}); }

    void RefreshContent(const Boxed& a_payload) override {
        KelvoScreenBase::RefreshContent(a_payload);
        payload = a_payload;
    }
    void Next(SceneObject* a_source) override { Note("next " + a_source->Name()); }
    void Select(int a_index, SceneObject*) override { Note(Format("select {0}", a_index)); }
    void Deselect(int a_index, SceneObject*) override { Note(Format("deselect {0}", a_index)); }
    bool RapidActionStart(RapidActionType, const std::string&, SceneObject*) override {
        Note("start");
        return allowsActions;
    }
    void RapidAction(RapidActionType, const std::string&, SceneObject*) override { Note("tick"); }
    void RapidActionEnd(RapidActionType, const std::string&, SceneObject*) override { Note("end"); }
    void RapidActionPressure(RapidActionType, float a_pressure, const std::string&, SceneObject*) override {
        pressure = a_pressure;
    }

    Boxed payload;
    bool allowsActions = true;
    float pressure = 0.0f;

private:
    void Note(const std::string& a_note) { m_notes += (m_notes.empty() ? "" : ", ") + a_note; }

    std::string m_notes;
};

class UITest : public CanvasTest {
protected:
    explicit UITest(const HeadlessHost::Options& a_options = {.size = k_window});

    /// Longer than the press gate's lockout, or any transition.
    void Settle() { RunFor(0.6); }
    void Tap(std::string_view a_name) {
        Settle();
        Click(Middle(a_name));
    }
    /// Makes an open screen with those children.
    SpyScreen& ShowScreen(const std::string& a_children);
    /// The events routed since the last call whose names contain the text, each with its parameter's name if it has
    /// one.
    std::string TakeEvents(std::string_view a_containing = "");

private:
    std::vector<std::string> m_events;
    std::vector<RouterSubscription> m_subscriptions;
};
