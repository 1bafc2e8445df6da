#pragma once

#include "engine/canvas/UIComponent.h"
#include "engine/canvas/graphics/Graphic.h"

/// Enables another component only while a graphic can be seen.
class UISleepUpdate : public UIComponent {
public:
    static void Describe(Fields<UISleepUpdate>& a_fields);

    Component* TargetScript() const { return m_target.Get(); }
    void SetTargetScript(Component* a_target) { m_target = a_target; }
    Graphic* TargetGraphic() const { return m_graphic.Get(); }
    void SetTargetGraphic(Graphic* a_graphic) { m_graphic = a_graphic; }

protected:
    void OnCreate() override;
    void OnCanvasChanged() override;

private:
    Handle<Component> m_target;
    Handle<Graphic> m_graphic;  ///< the first at or below the object, unless data names one
};
