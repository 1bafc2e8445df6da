/*
 * Each handler override drops its event's details and passes a kind to Raise, which calls the
 * listeners that m_entries holds for it. Entries come from data through Describe or from code
 * through On. Since the class derives from every handler interface, an enabled trigger ends the
 * search for the nearest handler at its object, even for kinds that nobody listens to, and the
 * objects above it then miss those events.
 */
#pragma once

#include <map>

#include "engine/canvas/UIComponent.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/scene/Listeners.h"

/// Takes every kind of event and makes the calls that data lists for it: {"m_entries": {"PointerDown": "Hud.OnHold"}}.
class EventTrigger : public UIComponent,
                     public PressHandler,
                     public ClickHandler,
                     public HoverHandler,
                     public DragHandler,
                     public DropHandler,
                     public WheelHandler,
                     public SelectionHandler,
                     public SubmitHandler {
public:
    NESTED_ENUM(Kind, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, PotentialDrag, BeginDrag, Drag,
                EndDrag, Drop, Wheel, Select, Deselect, UpdateSelected, Move, Submit, Cancel);

    static void Describe(Fields<EventTrigger>& a_fields);

    // Creates an empty entry when the kind has none. The reference stays good while other kinds
    // are added, since a map doesn't move its elements.
    Listeners<>& On(Kind a_kind) { return m_entries[a_kind]; }

    void OnPointerEnter(const PointerEvent&) override { Raise(Kind::PointerEnter); }
    void OnPointerExit(const PointerEvent&) override { Raise(Kind::PointerExit); }
    void OnPointerDown(const PointerEvent&) override { Raise(Kind::PointerDown); }
    void OnPointerUp(const PointerEvent&) override { Raise(Kind::PointerUp); }
    void OnPointerClick(const PointerEvent&) override { Raise(Kind::PointerClick); }
    void OnPotentialDrag(const PointerEvent&) override { Raise(Kind::PotentialDrag); }
    void OnBeginDrag(const PointerEvent&) override { Raise(Kind::BeginDrag); }
    void OnDrag(const PointerEvent&) override { Raise(Kind::Drag); }
    void OnEndDrag(const PointerEvent&) override { Raise(Kind::EndDrag); }
    void OnDrop(const PointerEvent&) override { Raise(Kind::Drop); }
    void OnWheel(const PointerEvent&) override { Raise(Kind::Wheel); }
    void OnSelect() override { Raise(Kind::Select); }
    void OnDeselect() override { Raise(Kind::Deselect); }
    void OnUpdateSelected() override { Raise(Kind::UpdateSelected); }
    void OnMove(Vec2) override { Raise(Kind::Move); }
    void OnSubmit() override { Raise(Kind::Submit); }
    void OnCancel() override { Raise(Kind::Cancel); }

private:
    void Raise(Kind a_kind) const;

    // Holds just the kinds that data lists or On was asked for; Raise looks them up without adding
    // any.
    std::map<Kind, Listeners<>> m_entries;
};
