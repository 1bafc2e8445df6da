/*
 * Handles the frame's host events in the Input phase and passes them on to components that derive
 * from the handler classes. State for each pointer lives in m_pointers between events: a press
 * records which objects the later drag, release and click belong to. The graphic under a pointer
 * is looked up at each of its events and again at the end of the phase. Keys go to the selected
 * object alone, unless it has taken them.
 */
#include "engine/canvas/events/UIEvents.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/draw/CanvasSystem.h"
#include "engine/host/Input.h"

namespace {

constexpr float k_dragThreshold = 10.0f;  ///< pixels

// The list is complete before a hook runs, so hooks aren't called in the middle of the walk over
// the components. A null object gives an empty list, which lets callers pass on an empty handle
// unchecked.
template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject* a_object) {
    std::vector<Handler*> handlers;
    if (!a_object) return handlers;
    for (const auto& component : a_object->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

// An object whose handlers are all disabled is passed over in favour of its parents. Null when
// nothing up to the root qualifies.
template <class Handler>
SceneObject* NearestWith(SceneObject* a_object) {
    while (a_object && HandlersOn<Handler>(a_object).empty()) a_object = a_object->Parent();
    return a_object;
}

// The class in the hook's type decides which components are called.
template <class Handler, class... Parameters, class... Args>
void Send(const SceneObject* a_object, void (Handler::*a_hook)(Parameters...), const Args&... a_arguments) {
    for (Handler* handler : HandlersOn<Handler>(a_object)) Log::Guard([&] { (handler->*a_hook)(a_arguments...); });
}

template <class Handler>
void Bubble(const PointerEvent& a_event, void (Handler::*a_hook)(const PointerEvent&)) {
    Send(NearestWith<Handler>(a_event.hit.Get()), a_hook, a_event);
}

// The point must lie within the clip as well as the rectangle, so the part of a graphic that is
// clipped away takes no hits.
bool IsHit(const CanvasItem& a_item, Vec2 a_point) {
    return a_item.role == CanvasItem::Role::Draw && a_item.blocksRaycasts && a_item.graphic->IsRaycastTarget() &&
           a_item.clip.Contains(a_point) && a_item.graphic->GetRect().ContainsScreenPoint(a_point);
}

// Left gives (0 - 1, 0) = (-1, 0). Keys other than the arrows give zero, which HandleKey takes as
// no move.
Vec2 DirectionOf(Key a_key) {
    return {(a_key == Key::RightArrow) - (a_key == Key::LeftArrow),
            (a_key == Key::UpArrow) - (a_key == Key::DownArrow)};
}

}  // namespace

std::vector<UIHit> UIEvents::Raycast(Vec2 a_screenPoint) {
    std::vector<UIHit> hits;
    for (const CanvasLayer* layer : CanvasSystem::Current().Layers()) {
        for (const CanvasItem& item : layer->items) {
            if (!IsHit(item, a_screenPoint)) continue;
            hits.push_back({&item.graphic->Object(), item.graphic.Get(), layer->canvas->SortingOrder()});
        }
    }
    // Layers come back to front, so turning the whole list round puts the foremost hit first.
    std::ranges::reverse(hits);
    return hits;
}

bool UIEvents::IsWithinReach(const SceneObject& a_object) {
    const auto* rect = a_object.GetComponent<UIRect>();
    if (!rect) return false;
    const auto hits = Raycast(rect->ScreenBounds().Center());
    return !hits.empty() && hits.front().object->IsWithin(a_object);
}

void UIEvents::Select(SceneObject* a_object) {
    if (m_selected == a_object) return;
    // The selection changes before OnDeselect is sent, so that hook may itself select something
    // else. The check below then withholds OnSelect from an object that is no longer selected.
    Send(std::exchange(m_selected, a_object).Get(), &SelectionHandler::OnDeselect);
    if (m_selected == a_object) Send(a_object, &SelectionHandler::OnSelect);
}

void UIEvents::OnPhase(FramePhase a_phase) {
    if (a_phase != FramePhase::Input) return;
    // Must come before OnUpdateSelected, in which the selected object may call TakeKeys;
    // afterwards it would wipe out that claim.
    m_keysTaken = false;
    Send(Selected(), &SelectionHandler::OnUpdateSelected);
    bool focusLost = false;
    for (const HostEvent& event : Input::Current().Events()) {
        // Holds for the pointer events that follow in this frame, so a release after the loss of
        // focus makes no click or drop.
        if (const auto* focus = std::get_if<FocusChange>(&event)) focusLost = !focus->focused;
        if (const auto* pointer = std::get_if<PointerInput>(&event)) HandlePointer(*pointer, focusLost);
        if (const auto* wheel = std::get_if<WheelInput>(&event)) HandleWheel(wheel->notches);
        if (const auto* key = std::get_if<KeyInput>(&event); key && key->down && !m_keysTaken) HandleKey(*key);
    }
    // Things move under a pointer that rests.
    for (auto& [id, pointer] : m_pointers) Aim(pointer);
}

void UIEvents::HandlePointer(const PointerInput& a_input, bool a_cancelled) {
    const auto [entry, isNew] = m_pointers.try_emplace(a_input.id);
    Pointer& pointer = entry->second;
    pointer.event.id = a_input.id;
    pointer.event.delta = isNew ? Vec2() : a_input.position - pointer.event.position;
    pointer.event.position = a_input.position;
    Aim(pointer);

    const bool moves = a_input.action == PointerInput::Action::Move;
    const bool presses = a_input.action == PointerInput::Action::Press;
    // A press while already held first ends the old press as cancelled, and Press then begins a
    // new one.
    if (pointer.held) moves ? Drag(pointer) : Release(pointer, a_cancelled || presses);
    if (presses) Press(pointer);
    // A finger that isn't held is forgotten, after the objects under it have had their exit
    // events. The mouse keeps its entry, as it hovers without a press.
    if (!pointer.held && a_input.id != PointerInput::k_mouse) {
        Hover(pointer, nullptr);
        m_pointers.erase(entry);
    }
}

void UIEvents::HandleWheel(Vec2 a_notches) {
    const auto mouse = m_pointers.find(PointerInput::k_mouse);
    if (mouse == m_pointers.end()) return;
    // A copy, so that the notches don't linger in the mouse's later events.
    PointerEvent event = mouse->second.event;
    event.wheel = a_notches;
    Bubble(event, &WheelHandler::OnWheel);
}

void UIEvents::HandleKey(const KeyInput& a_key) {
    SceneObject* selected = Selected();
    if (!selected) return;
    if (const Vec2 direction = DirectionOf(a_key.key); direction != Vec2()) {
        Send(selected, &SelectionHandler::OnMove, direction);
    }
    // A held arrow key keeps moving, but cancel and submit answer only the first stroke.
    if (a_key.repeat) return;
    if (a_key.key == Key::Escape) Send(selected, &SelectionHandler::OnCancel);
    // A control stays selected when its screen is hidden or a popup covers it.
    if ((a_key.key == Key::Return || a_key.key == Key::JoystickButton7) && IsWithinReach(*selected)) {
        Send(selected, &SubmitHandler::OnSubmit);
    }
}

void UIEvents::Press(Pointer& a_pointer) {
    PointerEvent& event = a_pointer.event;
    SceneObject* hit = event.hit.Get();
    // A press outside the selected object clears the selection. A press inside leaves it, and
    // selecting the new object is up to the handlers.
    if (NearestWith<SelectionHandler>(hit) != Selected()) Select(nullptr);
    a_pointer.held = true;
    a_pointer.clickTarget = NearestWith<ClickHandler>(hit);
    event.pressPosition = event.position;
    event.pressed = NearestWith<PressHandler>(hit);
    if (!event.pressed) event.pressed = a_pointer.clickTarget;
    event.dragged = NearestWith<DragHandler>(hit);
    Send(event.pressed.Get(), &PressHandler::OnPointerDown, event);
    Send(event.dragged.Get(), &DragHandler::OnPotentialDrag, event);
}

void UIEvents::Aim(Pointer& a_pointer) {
    const auto hits = Raycast(a_pointer.event.position);
    a_pointer.event.hit = hits.empty() ? nullptr : hits.front().object;
    Hover(a_pointer, a_pointer.event.hit.Get());
}

void UIEvents::Hover(Pointer& a_pointer, SceneObject* a_object) {
    std::vector<Handle<SceneObject>> chain;
    for (SceneObject* object = a_object; object; object = object->Parent()) chain.emplace_back(object);
    // Only the difference between the chains is sent. Going from one button to its neighbour in
    // the same panel, the first gets an exit and the second an enter, while the panel hears
    // nothing.
    const auto before = std::exchange(a_pointer.hovered, chain);
    for (const auto& object : before) {
        if (std::ranges::count(chain, object) == 0) Send(object.Get(), &HoverHandler::OnPointerExit, a_pointer.event);
    }
    for (const auto& object : chain) {
        if (std::ranges::count(before, object) == 0) Send(object.Get(), &HoverHandler::OnPointerEnter, a_pointer.event);
    }
}

void UIEvents::Drag(Pointer& a_pointer) {
    PointerEvent& event = a_pointer.event;
    if (!event.dragged || event.delta == Vec2()) return;
    if (!event.dragging) {
        const bool atOnce =
            std::ranges::any_of(HandlersOn<DragHandler>(event.dragged.Get()), &DragHandler::DragsAtOnce);
        // Measured from the press, not from the last event: 6 pixels across and 7 down make about
        // 9.2 and don't start a drag, while 6 and 8 make 10 and do.
        if (!atOnce && glm::distance(event.position, event.pressPosition) < k_dragThreshold) return;
        event.dragging = true;
        Send(event.dragged.Get(), &DragHandler::OnBeginDrag, event);
        // When a list starts to scroll under a pressed button, the button gets its OnPointerUp
        // now, and without a click target the later release can't click it.
        if (event.pressed != event.dragged) {
            Send(event.pressed.Get(), &PressHandler::OnPointerUp, event);
            event.pressed = a_pointer.clickTarget = nullptr;
        }
    }
    Send(event.dragged.Get(), &DragHandler::OnDrag, event);
}

void UIEvents::Release(Pointer& a_pointer, bool a_cancelled) {
    // The hooks get this copy, which still names the pressed and dragged objects after the
    // pointer's own state is cleared.
    const PointerEvent event = a_pointer.event;
    a_pointer.held = a_pointer.event.dragging = false;
    a_pointer.event.pressed = a_pointer.event.dragged = nullptr;

    Send(event.pressed.Get(), &PressHandler::OnPointerUp, event);
    // A click takes precedence over a drop. A cancelled release makes neither, yet OnPointerUp and
    // OnEndDrag are still sent, so handlers can end what they began.
    if (!a_cancelled && a_pointer.clickTarget && a_pointer.clickTarget == NearestWith<ClickHandler>(event.hit.Get())) {
        Send(a_pointer.clickTarget.Get(), &ClickHandler::OnPointerClick, event);
    } else if (!a_cancelled && event.dragging) {
        Bubble(event, &DropHandler::OnDrop);
    }
    if (event.dragging) Send(event.dragged.Get(), &DragHandler::OnEndDrag, event);
}
