#pragma once

#include <string>

#include "engine/canvas/events/Handlers.h"
#include "engine/canvas/graphics/Graphic.h"
#include "ui/names/ScreenNames.h"
#include "ui/text/LocalisationKeys.h"

class Control;

/// An invisible area that opens a UITooltipOverlay beside itself when touched. It can pass every event on to a control.
class UITooltipComponent : public Graphic,
                           public PressHandler,
                           public ClickHandler,
                           public HoverHandler,
                           public SelectionHandler,
                           public SubmitHandler {
public:
    NESTED_ENUM(TriggerGesture, PointerDown, PointerClick);

    static void Describe(Fields<UITooltipComponent>& a_fields);

    LocalisationKeys TitleKey() const { return m_titleKey.Value(); }
    void SetTitleKey(LocalisationKeys a_key) { m_titleKey = a_key; }
    LocalisationKeys BodyKey() const { return m_bodyKey.Value(); }
    void SetBodyKey(LocalisationKeys a_key) { m_bodyKey = a_key; }

    void TriggerTooltip() const;

    void OnPointerDown(const PointerEvent& a_event) override;
    void OnPointerUp(const PointerEvent& a_event) override;
    void OnPointerClick(const PointerEvent& a_event) override;
    void OnPointerEnter(const PointerEvent& a_event) override;
    void OnPointerExit(const PointerEvent& a_event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnMove(Vec2 a_direction) override;
    void OnSubmit() override;

protected:
    void FillMesh(UIMesh& a_mesh) override;

private:
    /// The control that events are passed on to, if any.
    Control* Beneath() const { return m_raycastFallsThrough ? m_selectable.Get() : nullptr; }
    template <class Handler>
    Handler* HandlerBeneath() const;
    Rect SourceRect() const;

    OverlayNamesClass m_tooltipOverlay;
    TriggerGesture m_triggerGesture = TriggerGesture::PointerDown;
    std::string m_titleString;
    std::string m_bodyString = "This is a tooltip";
    bool m_isLocalized = false;  ///< take the texts from the keys instead
    LocalisationKeysClass m_titleKey;
    std::string m_customTitleKey;
    LocalisationKeysClass m_bodyKey;
    std::string m_customBodyKey;
    Handle<UIRect> m_tipAnchor;  ///< pointed at in place of this rectangle
    bool m_flipContent = false;  ///< open on the left, or above
    bool m_raycastFallsThrough = false;
    bool m_showIfSelectableDisabled = false;  ///< only while the control is not interactable
    Handle<Control> m_selectable;
};
