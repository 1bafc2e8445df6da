#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// Makes an arm, strut or shaft follow a target such as a wheel's hub. It is geometry alone: there is no spring.
class CarSuspensionController final : public Component {
public:
    /// It aims at the target, turns towards it about a hinge, or rides along with it.
    NESTED_ENUM(SuspensionType, LookAt, HingeAlign, Track);

    static void Describe(Fields<CarSuspensionController>& a_fields);

    void UpdateSuspension(bool a_updateDefaults);
    /// Takes the present pose as the rest pose.
    void SetAllDefaults();
    void ClearDefaults();

private:
    /// After the car has leant its body and turned its wheels.
    int ExecutionOrder() const override { return 100; }
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool CheckTarget();
    const Transform* ParentTransform() const;
    Quat ParentRotation() const;
    Vec3 WorldHingeAxis() const;
    /// What a hinge can turn of it; all of it for the other types.
    Vec3 WithinReach(Vec3 a_offset) const;
    void Turn(Vec3 a_rest, Vec3 a_current);
    void Stretch(float a_distance);

    Handle<Transform> m_target;  ///< not within this object
    SuspensionType m_type = SuspensionType::LookAt;
    bool m_scaleX = false;  ///< the axes that stretch with the distance to the target
    bool m_scaleY = false;
    bool m_scaleZ = false;
    Vec3 m_hingeAxis = k_forward;  ///< in the parent's space
    bool m_prioritise = false;     ///< updates early, and at once updates its prioritised children

    float m_defaultScaleDistance = -1.0f;
    Vec3 m_defaultTargetPosParent;
    Quat m_defaultLocalRotation;
    Vec3 m_defaultTrackingOffsetPosition;
    Quat m_defaultTrackingOffsetRotation;
    bool m_defaultsSet = false;
    Handle<Transform> m_prevTarget;
    std::vector<Handle<CarSuspensionController>> m_prioritisedChildren;
};
