/*
 * Moves its own transform a share of the way to an offset from the followed object, then turns it
 * a share of the way towards an aim point. The same routine serves each frame, with shares scaled
 * by frame time, and a settings change, with full shares.
 */
#include "presentation/cameras/CameraFollow.h"

#include "engine/scene/Time.h"

REGISTER_TYPE(CameraFollow);

void CameraFollow::Describe(Fields<CameraFollow>& a_fields) {
    a_fields.Base<Component>().FIELD(m_objectToFollow).FIELD(m_positionOffset).FIELD(m_matchTargetRotation);
    a_fields.FIELD(m_lookAtTarget).FIELD(m_lookAtTargetOverride).FIELD(m_lookAtTargetOffset);
    a_fields.FIELD(m_trackingSpeed).FIELD(m_rotationTrackingSpeed);
}

void CameraFollow::OnUpdate() {
    Track(m_trackingSpeed * Time::Delta(), m_rotationTrackingSpeed * Time::Delta());
}

void CameraFollow::Track(float a_positionShare, float a_rotationShare) {
    if (!m_objectToFollow) return;
    Transform& transform = GetTransform();
    const Vec3 offset =
        m_matchTargetRotation ? m_objectToFollow->TransformDirection(m_positionOffset) : m_positionOffset;
    transform.SetPosition(Lerp(transform.Position(), m_objectToFollow->Position() + offset, a_positionShare));

    if (!m_lookAtTarget) return;
    const Vec3 aim =
        (m_lookAtTargetOverride ? m_lookAtTargetOverride : m_objectToFollow)->Position() + m_lookAtTargetOffset;
    // Reads back the position just set, so the aim is taken from where the transform now stands.
    transform.SetRotation(Nlerp(transform.Rotation(), LookRotation(aim - transform.Position()), a_rotationShare));
}
