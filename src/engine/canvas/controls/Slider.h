/*
 * Gives the track control a range of its own. The base class turns pointer and key input into a
 * value through the overrides here, then has it constrained and shown.
 */
#pragma once

#include "engine/canvas/controls/TrackControl.h"

class Slider : public TrackControl {
public:
    static void Describe(Fields<Slider>& a_fields);

    // Fits the current value to the new limits and notifies listeners if that changes it.
    void SetRange(float a_min, float a_max);
    bool UsesWholeNumbers() const { return m_wholeNumbers; }
    float NormalizedValue() const { return InverseLerp(m_minValue, m_maxValue, Value()); }

private:
    float Constrain(float a_value) const override;
    void ShowValue() override;
    // The inverse of NormalizedValue: with limits 10 and 20, a share of 0.25 gives 12.5.
    float ValueAt(float a_share) const override { return Lerp(m_minValue, m_maxValue, a_share); }
    float KeyStep() const override;
    UIRect* Track() const override;

    Handle<UIRect> m_fill;  ///< stretched from the start of its parent to the value
    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
};
