#pragma once

#include "engine/canvas/events/EventTrigger.h"

/// An event trigger with the press gate in front of the events that start an interaction.
class KelvoEventTrigger : public EventTrigger {
public:
    struct UIAdvancedBlock {
        static void Describe(Fields<UIAdvancedBlock>& a_fields);

        bool m_allowMultitouch = true;
    };

    static void Describe(Fields<KelvoEventTrigger>& a_fields);

    void OnPointerDown(const PointerEvent& a_event) override;
    void OnPointerClick(const PointerEvent& a_event) override;
    void OnPotentialDrag(const PointerEvent& a_event) override;
    void OnBeginDrag(const PointerEvent& a_event) override;
    void OnSelect() override;
    void OnSubmit() override;

protected:
    bool PassesGate() const;

private:
    UIAdvancedBlock m_advanced;
};
