#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// The face and the needle of a rev counter. The scale is laid out for each car, from its resting revolutions to its
/// red line, as copies of two marks that the template draws at twelve o'clock.
class UIRevCounterDial : public Component {
public:
    static void Describe(Fields<UIRevCounterDial>& a_fields);

    void SetRange(float a_restingRPM, float a_redlineRPM);
    /// Call every frame; the needle has a little weight, so that it swings through a gear change.
    void ShowRevs(float a_rpm);

private:
    void AddMark(int a_rpm);
    Quat TurnFor(float a_rpm) const;

    Handle<SceneObject> m_majorMark;  ///< inactive; holds a label for the thousands
    Handle<SceneObject> m_minorMark;  ///< inactive
    Handle<Transform> m_needle;
    float m_sweep = 240.0f;           ///< degrees, half on either side of the top
    float m_needleSharpness = 25.0f;  ///< per second

    float m_restingRPM = 0.0f;
    float m_redlineRPM = 0.0f;
    float m_shownRPM = 0.0f;
    std::vector<Handle<SceneObject>> m_marks;
};
