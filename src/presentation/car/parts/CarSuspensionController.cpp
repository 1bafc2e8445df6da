/*
 * Poses a car part from the way its target has moved since a rest pose was captured.
 * SetAllDefaults stores that pose; UpdateSuspension then compares the target's rest offset with
 * its present one, turns or carries the part, and stretches it. Without stored defaults an update
 * leaves the pose alone, so a capture has to come first. Prioritised parts work in OnCreate and
 * OnUpdate and pass each update on to their prioritised children, while the others use OnStart and
 * OnLateUpdate.
 */
#include "presentation/car/parts/CarSuspensionController.h"

#include "engine/core/Log.h"

REGISTER_TYPE(CarSuspensionController);

void CarSuspensionController::Describe(Fields<CarSuspensionController>& a_fields) {
    a_fields.Base<Component>().FIELD(m_target).FIELD(m_type).FIELD(m_scaleX).FIELD(m_scaleY).FIELD(m_scaleZ);
    a_fields.FIELD(m_hingeAxis).FIELD(m_prioritise);
}

void CarSuspensionController::UpdateSuspension(bool a_updateDefaults) {
    if (!CheckTarget()) {
        ClearDefaults();
        return SetEnabled(false);
    }
    // Offsets measured from the old target mean nothing for a new one. Only SetAllDefaults records
    // m_prevTarget, so until it runs again the part keeps its pose.
    if (m_target != m_prevTarget) ClearDefaults();
    if (a_updateDefaults) SetAllDefaults();
    if (!m_defaultsSet) return;

    Transform& part = GetTransform();
    const Transform* parent = ParentTransform();
    const Vec3 current = m_target->Position() - part.Position();
    // The rest point is kept in the parent's space and travels with it, so moving the whole car
    // turns nothing; only movement relative to the parent counts.
    const Vec3 rest =
        (parent ? parent->TransformPoint(m_defaultTargetPosParent) : m_defaultTargetPosParent) - part.Position();
    // A hinge angle needs two directions. This return also skips the prioritised children.
    if (m_type == SuspensionType::HingeAlign && (current == Vec3() || rest == Vec3())) return;
    if (m_type == SuspensionType::Track) {
        part.SetPosition(m_target->TransformPoint(m_defaultTrackingOffsetPosition));
        part.SetRotation(m_target->Rotation() * m_defaultTrackingOffsetRotation);
    } else {
        Turn(WithinReach(rest), WithinReach(current));
    }
    Stretch(glm::length(WithinReach(current)));

    if (!m_prioritise) return;
    for (const auto& child : m_prioritisedChildren) {
        if (child) child->UpdateSuspension(false);
    }
}

void CarSuspensionController::SetAllDefaults() {
    const Transform& part = GetTransform();
    if (m_target) {
        const Transform* parent = ParentTransform();
        const Vec3 target = m_target->Position();
        m_defaultScaleDistance = glm::length(WithinReach(target - part.Position()));
        m_defaultTargetPosParent = parent ? parent->InverseTransformPoint(target) : target;
        m_defaultTrackingOffsetPosition = m_target->InverseTransformPoint(part.Position());
        // The conjugate of a unit quaternion is its inverse, so multiplying by the target's
        // rotation in UpdateSuspension gives the part's rotation back.
        m_defaultTrackingOffsetRotation = glm::conjugate(m_target->Rotation()) * part.Rotation();
        m_prevTarget = m_target;
        m_defaultsSet = true;
    } else {
        ClearDefaults();
        m_defaultTrackingOffsetPosition = {};
        m_defaultTrackingOffsetRotation = {};
    }
    m_defaultLocalRotation = part.LocalRotation();

    m_prioritisedChildren.clear();
    if (!m_prioritise) return;
    for (const auto& child : Object().Children()) {
        auto* linkage = child->GetComponent<CarSuspensionController>();
        if (linkage && linkage->m_prioritise) m_prioritisedChildren.emplace_back(linkage);
    }
}

void CarSuspensionController::ClearDefaults() {
    m_defaultScaleDistance = -1.0f;
    m_defaultTargetPosParent = {};
    m_defaultsSet = false;
}

void CarSuspensionController::OnCreate() {
    if (m_prioritise) UpdateSuspension(true);
}

void CarSuspensionController::OnStart() {
    if (!m_prioritise) UpdateSuspension(true);
}

void CarSuspensionController::OnUpdate() {
    if (m_prioritise) UpdateSuspension(false);
}

void CarSuspensionController::OnLateUpdate() {
    if (!m_prioritise) UpdateSuspension(false);
}

bool CarSuspensionController::CheckTarget() {
    if (!m_target) {
        Log::Warning("No suspension target present on {0}", Name());
        return false;
    }
    // Such a target would move whenever the part does, so each update would change its own input.
    if (m_target->Object().IsWithin(Object())) {
        Log::Warning("The suspension target must not be a child of this object.");
        return false;
    }
    return true;
}

const Transform* CarSuspensionController::ParentTransform() const {
    return Object().Parent() ? &Object().Parent()->GetTransform() : nullptr;
}

Quat CarSuspensionController::ParentRotation() const {
    return ParentTransform() ? ParentTransform()->Rotation() : Quat();
}

Vec3 CarSuspensionController::WorldHingeAxis() const {
    return Normalized(ParentRotation() * m_hingeAxis);
}

Vec3 CarSuspensionController::WithinReach(Vec3 a_offset) const {
    if (m_type != SuspensionType::HingeAlign) return a_offset;
    const Vec3 axis = WorldHingeAxis();
    // Takes away the share along the axis, which no turn about it can change: with axis (0, 0, 1),
    // an offset of (3, 4, 2) becomes (3, 4, 0), of length 5.
    return a_offset - axis * glm::dot(a_offset, axis);
}

void CarSuspensionController::Turn(Vec3 a_rest, Vec3 a_current) {
    Transform& part = GetTransform();
    Quat turn;
    if (m_type == SuspensionType::LookAt) {
        turn = FromToRotation(part.InverseTransformDirection(a_rest), part.InverseTransformDirection(a_current));
    } else {
        const Vec3 axis = WorldHingeAxis();
        // The turn is multiplied on the right of the local rotation, so its axis must be in the
        // part's own space.
        turn = AngleAxis(SignedAngle(a_rest, a_current, axis), part.InverseTransformDirection(axis));
    }
    part.SetLocalRotation(m_defaultLocalRotation * turn);
}

void CarSuspensionController::Stretch(float a_distance) {
    const glm::bvec3 stretches(m_scaleX, m_scaleY, m_scaleZ);
    Transform& part = GetTransform();
    // A rest distance of zero, or the cleared -1, cannot serve as a divisor, so the part gets unit
    // scale, as does one with no stretching axis.
    if (!glm::any(stretches) || m_defaultScaleDistance <= 0.0f) return part.SetLocalScale(Vec3(1.0f));
    // A part captured at 0.5 from its target and now at 0.6 gets 1.2 on the flagged axes; the
    // others keep their scale.
    part.SetLocalScale(glm::mix(part.LocalScale(), Vec3(a_distance / m_defaultScaleDistance), stretches));
}
