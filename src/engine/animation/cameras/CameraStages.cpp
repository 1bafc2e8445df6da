/*
 * Works out a camera's pose in stages that each change the pose handed to them. Body stages place
 * the camera, the aim stage turns it from where it then stands, and noise shakes the result, so
 * the order matters. Damped stages ease by the share that CatchUp gives, and some keep state
 * between frames, such as a heading, an aim point or a phase.
 */
#include "engine/animation/cameras/CameraStages.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/core/math/Noise.h"

REGISTER_TYPE(FollowBody);
REGISTER_TYPE(FramingBody);
REGISTER_TYPE(AimComposer);
REGISTER_TYPE(CameraNoise);

// The exponential makes the easing independent of the frame rate: with a damping of 0.5, one step
// of 0.5 seconds closes 63% of a gap, as do two of 0.25. The test for 0 also avoids dividing by
// it.
float CameraStage::Frame::CatchUp(float a_damping) const {
    return snap || a_damping <= 0.0f ? 1.0f : 1.0f - std::exp(-seconds / a_damping);
}

void FollowBody::Describe(Fields<FollowBody>& a_fields) {
    a_fields.Base<Component>().FIELD(m_followOffset).FIELD(m_damping);
    a_fields.FIELD(m_orbit).FIELD(m_turnsWithLookAt).FIELD(m_turnDamping);
}

void FollowBody::Apply(const Frame& a_frame, CameraPose& a_pose) {
    const Transform* target = a_frame.camera.Follow();
    if (!target) return;
    if (const Transform* lookAt = a_frame.camera.LookAt(); lookAt && m_turnsWithLookAt) {
        // Only the heading is followed, not pitch or roll. It is kept in a member, so it holds its
        // last value when there is no target to look at.
        m_heading = LerpAngle(m_heading, ToEuler(lookAt->Rotation()).y, a_frame.CatchUp(m_turnDamping));
    }
    const Vec3 goal = target->Position() + Yaw(m_heading + m_orbit) * m_followOffset;
    a_pose.position = Lerp(a_pose.position, goal, a_frame.CatchUp(m_damping));
}

void FramingBody::Describe(Fields<FramingBody>& a_fields) {
    a_fields.Base<Component>()
        .FIELD(m_cameraDistance)
        .FIELD(m_leastWidth)
        .FIELD(m_trackedObjectOffset)
        .FIELD(m_damping);
    a_fields.FIELD(m_targetZoneLow).FIELD(m_targetZoneHigh).FIELD(m_subjectCentre).FIELD(m_subjectHalfSize);
}

void FramingBody::Apply(const Frame& a_frame, CameraPose& a_pose) {
    const Transform* target = a_frame.camera.Follow();
    if (!target) return;
    const Transform* lookAt = a_frame.camera.LookAt();
    const Transform& subject = lookAt ? *lookAt : *target;
    const float distance = CameraDistance(a_frame.aspect, a_pose.fieldOfView);
    CameraPose goal = a_pose;
    // Stepping back along the unchanged view puts the offset point in the centre of the picture,
    // before the zone has its say.
    goal.position = target->Position() + m_trackedObjectOffset - a_pose.rotation * k_forward * distance;
    // The goal keeps the subject inside, so that the damping eases the camera on and off the zone's edges; the damped
    // pose is held to it too, so that the subject cannot lag out.
    KeepSubjectInZone(subject, a_frame.aspect, goal);
    a_pose.position = Lerp(a_pose.position, goal.position, a_frame.CatchUp(m_damping));
    a_pose.subjectDistance = distance;
    KeepSubjectInZone(subject, a_frame.aspect, a_pose);
}

float FramingBody::CameraDistance(float a_aspect, float a_fieldOfView) const {
    if (!(a_aspect > 0.0f)) return m_cameraDistance;
    // At 90 degrees and an aspect of 1 the picture is 2 metres wide per metre of distance, so a
    // least width of 30 asks for 15 metres and overrides a camera distance of 10.
    const float widthPerMetre = 2.0f * std::tan(a_fieldOfView * k_degToRad / 2.0f) * a_aspect;
    return std::max(m_cameraDistance, m_leastWidth / widthPerMetre);
}

void FramingBody::KeepSubjectInZone(const Transform& a_subject, float a_aspect, CameraPose& a_pose) const {
    if (!(a_aspect > 0.0f)) return;
    const float tanHalfHeight = std::tan(a_pose.fieldOfView * k_degToRad / 2.0f);
    // Metres to slide across the view, towards each side, that the corner furthest out on that side needs.
    Vec2 towardsHigh(0.0f);
    Vec2 towardsLow(0.0f);
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f}) {
                const Vec3 corner = a_subject.Position() + m_subjectCentre + Vec3(x, y, z) * m_subjectHalfSize;
                const Vec3 seen = glm::conjugate(a_pose.rotation) * (corner - a_pose.position);
                // A corner level with the camera or behind it has no place in the picture, so the
                // pose is left as it is.
                if (seen.z <= 0.0f) return;
                // Metres from the centre of the picture to its edges, at the corner's depth.
                const Vec2 reach = Vec2(a_aspect, 1.0f) * tanHalfHeight * seen.z;
                const Vec2 share = Vec2(seen) / reach * 0.5f + 0.5f;
                // With a reach of 10 metres, a corner 8 metres to the right has a share of 0.9; a
                // zone that ends at 0.8 then asks for a slide of 0.1 * 2 * 10 = 2 metres. Sliding
                // across the view leaves depths unchanged, so shifts found at different corners
                // can be compared.
                const Vec2 shift = (share - glm::clamp(share, m_targetZoneLow, m_targetZoneHigh)) * 2.0f * reach;
                towardsHigh = glm::max(towardsHigh, shift);
                towardsLow = glm::min(towardsLow, shift);
            }
        }
    }
    // A box too large for the zone sticks out on both sides by the same amount.
    a_pose.position += a_pose.rotation * Vec3(towardsHigh + towardsLow, 0.0f);
}

void AimComposer::Describe(Fields<AimComposer>& a_fields) {
    a_fields.Base<Component>().FIELD(m_trackedObjectOffset).FIELD(m_damping);
}

void AimComposer::Apply(const Frame& a_frame, CameraPose& a_pose) {
    const Transform* target = a_frame.camera.LookAt();
    if (!target) return;
    const Vec3 goal = target->Position() + target->TransformDirection(m_trackedObjectOffset);
    // The point is damped rather than the rotation, so the camera's own movement is answered at
    // once and only the target's is eased.
    m_aimPoint = Lerp(m_aimPoint, goal, a_frame.CatchUp(m_damping));
    a_pose.rotation = LookRotation(m_aimPoint - a_pose.position);
    a_pose.subjectDistance = glm::distance(m_aimPoint, a_pose.position);
}

void CameraNoise::Describe(Fields<CameraNoise>& a_fields) {
    a_fields.Base<Component>().FIELD(m_amplitude).FIELD(m_degrees).FIELD(m_frequency);
}

void CameraNoise::Apply(const Frame& a_frame, CameraPose& a_pose) {
    if (m_amplitude == 0.0f) return;
    constexpr float k_noisePeriod = 256.0f;
    // Wrapping keeps the phase small, so that adding a frame's step does not lose precision over a
    // long run.
    m_phase = Repeat(m_phase + a_frame.seconds * m_frequency, k_noisePeriod);
    // Each axis reads its own row of the noise, so that the three do not move in step.
    const Vec3 noise{PerlinNoise(m_phase, 0.5f), PerlinNoise(m_phase, 7.5f), PerlinNoise(m_phase, 19.5f)};
    // Noise from 0 to 1 is spread over -1 to 1: at an amplitude of 0.5, a pitch limit of 0.3
    // degrees gives at most 0.15 either way. Multiplying on the right turns the camera about its
    // own axes.
    a_pose.rotation *= FromEuler((noise * 2.0f - 1.0f) * m_degrees * m_amplitude);
}
