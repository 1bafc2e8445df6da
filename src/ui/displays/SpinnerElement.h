#pragma once

#include "engine/scene/Component.h"

class Image;

/// A busy indicator.
class SpinnerElement : public Component {
public:
    static constexpr float kSpinDuration = 1.0f;  ///< seconds to a turn

    static void Describe(Fields<SpinnerElement>& a_fields);

    /// Does nothing unless this is active and enabled.
    void StartSpinner();
    /// Hides both images.
    void StopSpinner();

private:
    Routine SpinSpinner();

    bool m_spinClockwise = true;
    Handle<Image> m_spinnerBG;
    Handle<Image> m_spinnerFG;
};
