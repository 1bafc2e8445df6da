#pragma once

#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"

// Stock controls whose clicks pass the press gate.

class KelvoDropdown : public Dropdown {
public:
    void OnPointerClick(const PointerEvent& a_event) override;
};

class KelvoInputField : public InputField {
public:
    void OnPointerClick(const PointerEvent& a_event) override;
};
