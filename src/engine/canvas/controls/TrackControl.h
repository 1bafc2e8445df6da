#pragma once

#include <optional>

#include "engine/canvas/controls/Control.h"
#include "engine/scene/Listeners.h"

/// A control whose value is set by moving a handle along the handle's parent.
class TrackControl : public Control, public DragHandler {
public:
    NESTED_ENUM(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

    static void Describe(Fields<TrackControl>& a_fields);

    float Value() const { return m_value; }
    void SetValue(float a_value);
    void SetValueWithoutNotify(float a_value);
    Listeners<float>& OnValueChanged() { return m_onValueChanged; }

    void OnPointerDown(const PointerEvent& a_event) override;
    void OnDrag(const PointerEvent& a_event) override;
    bool DragsAtOnce() const override { return true; }
    void OnMove(Vec2 a_direction) override;
    void OnFieldsChanged() override;

protected:
    void OnEnable() override;

    /// The nearest value that the control can take.
    virtual float Constrain(float a_value) const = 0;
    virtual void ShowValue() = 0;
    /// The value with the handle's middle at that share of the track.
    virtual float ValueAt(float a_share) const = 0;
    virtual float KeyStep() const = 0;
    /// What the pointer is measured against.
    virtual UIRect* Track() const;

    UIRect* GetHandle() const { return m_handle.Get(); }
    Axis GetAxis() const { return m_direction >= Direction::BottomToTop ? Axis::Vertical : Axis::Horizontal; }
    bool IsReversed() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }
    /// Anchors the rectangle between two shares of the track.
    void Span(UIRect& a_rect, float a_from, float a_to) const;

private:
    float m_value = 0.0f;
    Direction m_direction = Direction::LeftToRight;
    Handle<UIRect> m_handle;
    Listeners<float> m_onValueChanged;

    Vec2 m_grabOffset;  ///< pixels from the handle's middle to where it is held
};
