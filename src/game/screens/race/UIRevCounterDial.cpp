/*
 * Lays out the marks of a rev counter for a range of revolutions and turns its needle. SetRange
 * stores the range and rebuilds the marks, and ShowRevs then moves the needle; both get their
 * angles from TurnFor, so needle and marks agree.
 */
#include "game/screens/race/UIRevCounterDial.h"

#include <cmath>

#include "engine/canvas/text/Text.h"
#include "engine/core/Format.h"
#include "engine/scene/Time.h"

namespace {

constexpr int k_rpmPerMajorMark = 1000;
constexpr int k_rpmPerMinorMark = 250;

}  // namespace

REGISTER_TYPE(UIRevCounterDial);

void UIRevCounterDial::Describe(Fields<UIRevCounterDial>& a_fields) {
    a_fields.Base<Component>().FIELD(m_majorMark).FIELD(m_minorMark).FIELD(m_needle).FIELD(m_sweep);
    a_fields.FIELD(m_needleSharpness);
}

void UIRevCounterDial::SetRange(float a_restingRPM, float a_redlineRPM) {
    // Done even for an unchanged range, so that the needle starts from rest again.
    m_shownRPM = a_restingRPM;
    if (a_restingRPM == m_restingRPM && a_redlineRPM == m_redlineRPM) return;
    // The range must be stored before the marks are added, because AddMark reads it through
    // TurnFor.
    m_restingRPM = a_restingRPM;
    m_redlineRPM = a_redlineRPM;

    for (const Handle<SceneObject>& mark : m_marks) mark->Destroy();
    m_marks.clear();
    // Marks sit on multiples of 250: a resting value of 800 puts the first at 1000.
    const int first = CeilToInt(a_restingRPM / k_rpmPerMinorMark) * k_rpmPerMinorMark;
    for (int rpm = first; rpm <= FloorToInt(a_redlineRPM); rpm += k_rpmPerMinorMark) AddMark(rpm);
}

void UIRevCounterDial::AddMark(int a_rpm) {
    const SceneObject& pattern = a_rpm % k_rpmPerMajorMark == 0 ? *m_majorMark : *m_minorMark;
    SceneObject& mark = pattern.Instantiate(pattern.Parent());
    mark.SetActive(true);
    const Quat turn = TurnFor(static_cast<float>(a_rpm));
    mark.GetTransform().SetLocalRotation(turn);
    if (auto* label = mark.GetComponentInChildren<Text>()) {
        label->SetText(ToText(a_rpm / k_rpmPerMajorMark));
        // The opposite turn keeps the number upright on its turned mark.
        label->GetTransform().SetLocalRotation(glm::conjugate(turn));
    }
    m_marks.emplace_back(mark);
}

void UIRevCounterDial::ShowRevs(float a_rpm) {
    // The gap shrinks exponentially with time, not by frame: at a sharpness of 25, 0.04 seconds
    // leave about 37% of it.
    m_shownRPM = Lerp(a_rpm, m_shownRPM, std::exp(-m_needleSharpness * Time::Delta()));
    m_needle->SetLocalRotation(TurnFor(m_shownRPM));
}

Quat UIRevCounterDial::TurnFor(float a_rpm) const {
    // With a sweep of 240, rest gives 120 degrees, the middle 0 and the red line -120.
    return AngleAxis((0.5f - InverseLerp(m_restingRPM, m_redlineRPM, a_rpm)) * m_sweep, k_forward);
}
