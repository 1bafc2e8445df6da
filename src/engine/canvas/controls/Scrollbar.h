#pragma once

#include "engine/canvas/controls/TrackControl.h"

/// Its value runs from 0 to 1.
class Scrollbar : public TrackControl {
public:
    static void Describe(Fields<Scrollbar>& a_fields);

    /// The share of the track that the handle covers.
    float Size() const { return m_size; }
    void SetSize(float a_size);

private:
    float Constrain(float a_value) const override { return Clamp01(a_value); }
    void ShowValue() override;
    float ValueAt(float a_share) const override { return InverseLerp(m_size / 2, 1.0f - m_size / 2, a_share); }
    float KeyStep() const override { return 0.1f; }

    float m_size = 0.2f;
};
