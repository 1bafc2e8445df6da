/*
 * Switches the target component on or off with the visibility of a graphic whenever the canvas
 * changes; if either handle is empty, nothing is switched.
 */
#include "ui/drivers/UISleepUpdate.h"

#include "engine/scene/References.h"
#include "ui/helpers/KelvoUIUtils.h"

REGISTER_TYPE(UISleepUpdate);

void UISleepUpdate::Describe(Fields<UISleepUpdate>& a_fields) {
    a_fields.Base<UIComponent>().FIELD(m_target).FIELD(m_graphic);
}

void UISleepUpdate::OnCreate() {
    UIComponent::OnCreate();
    if (!m_graphic) m_graphic = GetComponentInChildren<Graphic>();
}

void UISleepUpdate::OnCanvasChanged() {
    if (m_target && m_graphic) m_target->SetEnabled(KelvoUIUtils::IsShown(m_graphic.Get()));
}
