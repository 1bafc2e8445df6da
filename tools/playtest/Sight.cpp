/*
 * Tells a script what is on screen: the open screens by name, the labels, and the window points to
 * press. Survey flattens the canvas layers into a list of visible graphics, from which Labels,
 * Find and Controls pick afresh at each call; the developer tools' items are looked up apart from
 * it. The open screens come from events instead: OnCameIn and OnLeaving keep m_cameIn, so a screen
 * that came in before the Sight was made is not listed.
 */
#include "playtest/Sight.h"

#include <algorithm>

#include "devtools/gui/GuiSystem.h"
#include "engine/canvas/draw/CanvasSystem.h"
#include "engine/canvas/events/UIEvents.h"
#include "engine/canvas/text/Text.h"
#include "ui/names/KelvoUIEventCode.h"
#include "ui/screens/KelvoScreenBase.h"

namespace {

constexpr float k_faintestAlpha = 0.05f;

// Holds a bare pointer into the scene, so it is for use within the call that made the survey, not
// across frames.
struct Seen {
    const Graphic* graphic;
    std::string label;  ///< empty for any other graphic
    Vec2 middle;
};

std::string LabelOf(const Graphic& a_graphic, float a_alpha) {
    const auto* text = dynamic_cast<const Text*>(&a_graphic);
    // The two alphas multiply: an item at 0.1 with a colour at 0.4 comes to 0.04, below 0.05, and
    // has no label.
    if (!text || a_alpha * text->GetColor().a < k_faintestAlpha) return "";
    std::string label(TrimSpaces(text->GetText()));
    std::ranges::replace(label, '\n', ' ');
    return label;
}

/// Back to front. A label that overflows a rectangle without any size still counts.
std::vector<Seen> Survey() {
    std::vector<Seen> all;
    for (const CanvasLayer* layer : CanvasSystem::Current().Layers()) {
        for (const CanvasItem& item : layer->items) {
            const UIRect& rect = item.graphic->GetRect();
            // Shrinking by minus half a pixel grows each side: a rectangle of no size at (100, 50)
            // becomes one pixel square around that point and is not taken for empty. Cutting it to
            // the clip puts the middle on the part that shows.
            const Rect bounds = Edges{-0.5f, -0.5f, -0.5f, -0.5f}.Shrink(rect.ScreenBounds()).Intersection(item.clip);
            const bool shown = item.alpha >= k_faintestAlpha && !bounds.IsEmpty() && rect.ScreenToLocal({});
            if (shown && item.role == CanvasItem::Role::Draw) {
                all.push_back({item.graphic.Get(), LabelOf(*item.graphic, item.alpha), bounds.Center()});
            }
        }
    }
    return all;
}

/// The object that takes presses on this one, or else this one.
const SceneObject& PressTaker(const SceneObject& a_object) {
    for (const SceneObject* object = &a_object; object; object = object->Parent()) {
        if (object->GetComponent<PressHandler>() || object->GetComponent<ClickHandler>()) return *object;
    }
    return a_object;
}

bool IsUncovered(const Seen& a_seen) {
    const auto hits = UIEvents::Raycast(a_seen.middle);
    // Only the front hit counts, and it may be any part of the control: a press on a button's text
    // still reaches the button.
    return !hits.empty() && hits.front().object->IsWithin(PressTaker(a_seen.graphic->Object()));
}

bool LiesInObjectNamed(const Seen& a_seen, std::string_view a_name) {
    for (const SceneObject* object = &a_seen.graphic->Object(); object; object = object->Parent()) {
        if (object->Name() == a_name || object->Name() == std::string(a_name) + "(Clone)") return true;
    }
    return false;
}

/// What the developer tools draw, in front of everything else.
std::span<const GuiSystem::Item> GuiItems() {
    const GuiSystem* gui = World::FindService<GuiSystem>();
    return gui ? gui->Items() : std::span<const GuiSystem::Item>();
}

std::string NameOf(const KelvoScreenBase& a_screen) {
    if (a_screen.PopupName() != PopupNames::None) return EnumName(a_screen.PopupName());
    if (a_screen.OverlayName() != OverlayNames::None) return EnumName(a_screen.OverlayName());
    return a_screen.ScreenName() != ScreenNames::None ? EnumName(a_screen.ScreenName()) : a_screen.Name();
}

}  // namespace

Sight::Sight() {
    using enum KelvoUIEventCode;
    m_subscriptions.push_back(Subscribe(EventRouter::Global(), {this, &Sight::OnCameIn},
                                        {ScreenHasTransitionedIn, PopupHasTransitionedIn, OverlayHasTransitionedIn}));
    m_subscriptions.push_back(Subscribe(EventRouter::Global(), {this, &Sight::OnLeaving},
                                        {ScreenWillTransitionOut, PopupWillTransitionOut, OverlayWillTransitionOut}));
}

std::vector<std::string> Sight::OpenScreens() const {
    std::vector<std::string> names;
    for (const auto& handle : m_cameIn) {
        const KelvoScreenBase* screen = handle.Get();
        if (screen && screen->IsOpen()) names.push_back(NameOf(*screen));
    }
    return names;
}

std::vector<std::string> Sight::Labels() {
    std::vector<std::string> labels;
    for (const Seen& seen : Survey()) {
        if (!seen.label.empty()) labels.push_back(seen.label);
    }
    for (const GuiSystem::Item& item : GuiItems()) labels.push_back(item.label);
    return labels;
}

std::optional<Vec2> Sight::Find(std::string_view a_name) {
    for (const GuiSystem::Item& item : GuiItems()) {
        if (item.label == a_name) return item.bounds.Center();
    }
    const std::vector<Seen> all = Survey();
    std::vector<Seen> matches;
    // Labels come first, front to back, and then objects of that name, back to front, so the order
    // of matches is the order of preference.
    std::copy_if(all.rbegin(), all.rend(), std::back_inserter(matches),
                 [a_name](const Seen& a_seen) { return a_seen.label == a_name; });
    std::ranges::copy_if(all, std::back_inserter(matches),
                         [a_name](const Seen& a_seen) { return LiesInObjectNamed(a_seen, a_name); });
    if (matches.empty()) return std::nullopt;
    // Being uncovered outweighs that order: an uncovered object beats a covered label. When all
    // are covered, the first match is given all the same, so a tap there may reach something else.
    const auto uncovered = std::ranges::find_if(matches, IsUncovered);
    return uncovered != matches.end() ? uncovered->middle : matches.front().middle;
}

std::vector<Vec2> Sight::Controls() {
    std::vector<Vec2> places;
    std::vector<const SceneObject*> takers;
    for (const Seen& seen : Survey()) {
        const SceneObject& taker = PressTaker(seen.graphic->Object());
        const bool isControl = taker.GetComponent<PressHandler>() || taker.GetComponent<ClickHandler>();
        // A button with a picture and a text gives one place. The taker is noted only once a part
        // of it is found uncovered, so a covered picture does not rule out the text in front of
        // it.
        if (!isControl || std::ranges::count(takers, &taker) > 0 || !IsUncovered(seen)) continue;
        takers.push_back(&taker);
        places.push_back(seen.middle);
    }
    return places;
}

void Sight::OnCameIn(EnumValue a_code, const Boxed& a_screen) {
    // Removing it first keeps a screen that comes in twice from being listed twice, and moves it
    // to the newest place.
    OnLeaving(a_code, a_screen);
    m_cameIn.push_back(a_screen.Target<KelvoScreenBase>());
}

void Sight::OnLeaving(EnumValue /*a_code*/, const Boxed& a_screen) {
    std::erase(m_cameIn, a_screen.Target<KelvoScreenBase>());
}
