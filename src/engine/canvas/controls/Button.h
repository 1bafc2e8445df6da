/*
 * Declares a control that tells its listeners when it is clicked or submitted; they register
 * through the reference OnClick() returns.
 */
#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/scene/Listeners.h"

class Button : public Control, public ClickHandler, public SubmitHandler {
public:
    static void Describe(Fields<Button>& a_fields);

    Listeners<>& OnClick() { return m_onClick; }

    void OnPointerClick(const PointerEvent& a_event) override;
    void OnSubmit() override;

private:
    Listeners<> m_onClick;
};
