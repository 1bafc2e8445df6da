#pragma once

#include "engine/scene/SceneObject.h"

/// What a simulated car and a replayed one have in common.
class RaceCarBase : public Component {
public:
    static void Describe(Fields<RaceCarBase>& a_fields) {
        a_fields.Base<Component>().FIELD(m_driftPivot).FIELD(m_rigidbody);
    }

    virtual void ResetCar(Vec3 a_position, Quat a_rotation);
    virtual void SetBodyPivot(Transform* a_pivot) { m_driftPivot = a_pivot; }
    virtual void OnFinishedRace() { m_isFinished = true; }

    float RaceTimer() const { return m_raceTimer; }
    bool IsFinished() const { return m_isFinished; }
    Transform* DriftPivot() const { return m_driftPivot.Get(); }
    /// The object of the kinematic body that props react to; null when there is none.
    SceneObject* Rigidbody() const { return m_rigidbody.Get(); }

protected:
    void ShowDrift(float a_degrees);

    float m_raceTimer = 0.0f;
    bool m_isFinished = false;

private:
    Handle<Transform> m_driftPivot;
    Handle<SceneObject> m_rigidbody;
};
