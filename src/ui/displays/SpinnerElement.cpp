/*
 * Shows two images and turns the front one until stopped. StartSpinner launches a routine that
 * sets the angle once a frame, and StopSpinner ends that routine and disables both images.
 */
#include "ui/displays/SpinnerElement.h"

#include <cmath>

#include "engine/canvas/graphics/Image.h"
#include "engine/scene/References.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(SpinnerElement);

void SpinnerElement::Describe(Fields<SpinnerElement>& a_fields) {
    a_fields.Base<Component>().FIELD(m_spinClockwise).FIELD(m_spinnerBG).FIELD(m_spinnerFG);
    a_fields.METHOD(StartSpinner).METHOD(StopSpinner);
}

void SpinnerElement::StartSpinner() {
    if (IsActiveAndEnabled()) StartRoutine(SpinSpinner());
}

void SpinnerElement::StopSpinner() {
    // The loop has no end of its own while m_spinnerFG exists, so hiding the images would not stop
    // it.
    StopAllRoutines();
    if (m_spinnerBG) m_spinnerBG->SetEnabled(false);
    if (m_spinnerFG) m_spinnerFG->SetEnabled(false);
}

Routine SpinnerElement::SpinSpinner() {
    if (m_spinnerBG) m_spinnerBG->SetEnabled(true);
    if (m_spinnerFG) m_spinnerFG->SetEnabled(true);
    const double startTime = Time::Unscaled();
    while (m_spinnerFG) {
        // The angle comes from the total time, not from a sum of frame steps, so uneven frames
        // cause no drift. A quarter of a second gives 90 degrees, and unscaled time keeps it
        // turning when game time is slowed.
        const auto degrees = static_cast<float>((Time::Unscaled() - startTime) * 360.0 / kSpinDuration);
        m_spinnerFG->GetTransform().SetLocalRotation(AngleAxis(m_spinClockwise ? -degrees : degrees, k_forward));
        co_await NextFrame();
    }
}
