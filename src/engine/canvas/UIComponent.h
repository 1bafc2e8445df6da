#pragma once

#include "engine/scene/SceneObject.h"

class Canvas;
class UIRect;

/// The base of whatever lives on a canvas. A class that overrides a hook calls its base's too.
class UIComponent : public Component {
public:
    /// The object's rectangle, which is added if it has none.
    UIRect& GetRect() const;
    /// The nearest canvas at or above the object, enabled or not.
    Canvas* GetCanvas() const;

    /// Asks for the canvas to be laid out and drawn anew.
    void SetLayoutDirty() const;
    void OnFieldsChanged() override { SetLayoutDirty(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // These reach every such component on an active object, enabled or not.
    /// A canvas at or above the object was switched on or off, or the object has a new parent.
    virtual void OnCanvasChanged() {}
    /// A group at or above the object changed whether it is interactable, or the object has a new parent.
    virtual void OnGroupChanged() {}
    virtual void OnRectResized() {}

    /// Asks for the canvas to be drawn anew, where no size has changed.
    void SetDrawingDirty() const;

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class UIRect;

    static void Send(const SceneObject& a_object, void (UIComponent::*a_hook)());
    static void SendToTree(SceneObject& a_root, void (UIComponent::*a_hook)());

    mutable Handle<UIRect> m_ownRect;
};
