#pragma once

#include <string>

#include "engine/canvas/controls/Slider.h"

class KelvoText;
class KelvoTextPro;
class Text;

/// A slider that shows its value in the first framework label below it.
class KelvoSlider : public Slider {
public:
    /// Code that sets the value calls this afterwards.
    void RefreshShownValue() const;
    /// Decimal places, 0 to 3; anything else gives 4.
    void SetPrecision(int a_precision = 0);
    /// Both put the label to the right of the slider.
    void SetText(KelvoText* a_text);
    void SetText(KelvoTextPro* a_text);

    void OnPointerDown(const PointerEvent& a_event) override;
    void OnDrag(const PointerEvent& a_event) override;
    void OnMove(Vec2 a_direction) override;

    /// Raised when the player moves it, but not when code does.
    Multicast<float> OnChangeAction;

protected:
    void OnCreate() override;

private:
    void AlignText(Text* a_text);
    void ReportChange() const;

    Handle<Text> m_text;
    std::string m_precision = "#0.00";
};
