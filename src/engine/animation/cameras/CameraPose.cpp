/*
 * Blends angles, field of view, subject distance and subject point separately, then derives the
 * position from them.
 */
#include "engine/animation/cameras/CameraPose.h"

CameraPose CameraPose::Blend(const CameraPose& a_from, const CameraPose& a_to, float a_fraction) {
    const Vec3 from = ToEuler(a_from.rotation);
    const Vec3 to = ToEuler(a_to.rotation);
    CameraPose pose;
    pose.rotation = FromEuler({LerpAngle(from.x, to.x, a_fraction), LerpAngle(from.y, to.y, a_fraction),
                               LerpAngle(from.z, to.z, a_fraction)});
    pose.fieldOfView = Lerp(a_from.fieldOfView, a_to.fieldOfView, a_fraction);
    pose.subjectDistance = Lerp(a_from.subjectDistance, a_to.subjectDistance, a_fraction);
    // Undoes Subject(), so the blended rotation and distance must be set first; the blended
    // subject then lies exactly that distance ahead.
    pose.position =
        Lerp(a_from.Subject(), a_to.Subject(), a_fraction) - pose.rotation * k_forward * pose.subjectDistance;
    return pose;
}
